#include "arts/look_report.hpp"

#include <cstdint>

#include "paths/text_file.hpp"
#include "text/file_list.hpp"
#include "text/utf8.hpp"

namespace ovrid_gui::arts {
namespace {

constexpr std::string_view HEX = "0123456789abcdef";

std::string hex_escape(std::string_view prefix, std::uint32_t value, int digits) {
  std::string out(prefix);
  for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) out += HEX[(value >> shift) & 0xF];
  return out;
}

void add_section(std::string& out, std::string_view title, const std::vector<std::string>& entries) {
  if (entries.empty()) return;
  out += "\n";
  out += title;
  out += "\n";
  for (const std::string& entry : entries) out += "  " + escape_controls(entry) + "\n";
}

}  // namespace

std::string escape_controls(std::string_view raw) {
  const std::string valid = text::lossy_utf8(raw);
  const std::string_view text = valid;
  std::string out;
  for (std::size_t at = 0; at < text.size();) {
    const auto byte = static_cast<unsigned char>(text[at]);
    if (byte == '\n') {
      out += "\\n";
    } else if (byte == '\r') {
      out += "\\r";
    } else if (byte == '\t') {
      out += "\\t";
    } else if (byte < 0x20 || byte == 0x7F) {
      out += hex_escape("\\x", byte, 2);
    } else if (byte == 0xC2 && at + 1 < text.size() && static_cast<unsigned char>(text[at + 1]) <= 0x9F) {
      out += hex_escape("\\u", static_cast<unsigned char>(text[at + 1]), 4);  // U+0080 to U+009F
      at += 2;
      continue;
    } else if (text.substr(at).starts_with("\u2028") || text.substr(at).starts_with("\u2029")) {
      out += hex_escape("\\u", text[at + 2] == '\xA8' ? 0x2028 : 0x2029, 4);
      at += 3;
      continue;
    } else {
      out += text[at];
    }
    ++at;
  }
  return out;
}

std::string report_text(const LookReport& report) {
  std::string out = "Kestro art report\n\n";
  out += "folder: " + escape_controls(text::path_text(report.folder)) + "\n";
  out += "loaded: " + std::to_string(report.loaded) + "\n";
  out += "skipped: " + std::to_string(report.skipped.size()) + "\n";
  out += std::string("used: ") + (report.loaded > 0 ? "yes" : "no, nothing loaded from here") + "\n";
  add_section(out, "Skipped, the game's own look is used:", report.skipped);
  add_section(out, "Loaded, but the attack lines were dropped (it lunges):", report.dropped);
  return out;
}

bool write_report(const LookReport& report) {
  return paths::replace_file(report.folder / REPORT_FILE, report_text(report)).has_value();
}

}  // namespace ovrid_gui::arts
