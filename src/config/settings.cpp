/*
 * Reads the window and update settings from a TOML file and writes the automatic update answer
 * back. load takes the first candidate that is a regular file, per-user before shipped, and gives
 * its text to parse, which fills a Config table by table and stops at the first error.
 * set_auto_update edits the text itself, so other settings and comments stay, and runs the result
 * through parse before writing. Errors travel as strings: load logs them and uses the defaults,
 * set_auto_update returns them.
 */
#include "config/settings.hpp"

#include <system_error>
#include <vector>

#include <spdlog/spdlog.h>
#include <toml++/toml.h>

#include "paths/folders.hpp"
#include "paths/text_file.hpp"
#include "text/numbers.hpp"
#include "text/utf8.hpp"

namespace ovrid_gui::config {
namespace {

constexpr std::uint16_t smallest_width = 800;
constexpr std::uint16_t smallest_height = 600;
constexpr std::int64_t lowest_fps = 10;
constexpr std::int64_t highest_fps = 240;

// Changes only A to Z, independent of locale; bytes of multi-byte characters pass unchanged.
std::string lower_ascii(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

// The text in double quotes with backslash escapes, as error messages show values.
std::string quoted_text(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    // Where char is signed, bytes from 0x80 up are negative and would pass the test below 0x20; as
    // unsigned they are copied as they are.
    const auto byte = static_cast<unsigned char>(c);
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (byte < 0x20 || byte == 0x7f) {
          char code[8];
          std::snprintf(code, sizeof code, "\\u{%x}", byte);
          out += code;
        } else {
          out.push_back(c);
        }
    }
  }
  return out + "\"";
}

std::string unknown_key(const toml::key& key, std::string_view table) {
  std::string text = "unknown key " + quoted_text(key.str());
  if (!table.empty()) text += " in [" + std::string(table) + "]";
  return text;
}

// Fills the window key by key, so an error can leave it half changed; parse then drops the whole
// Config.
std::expected<void, std::string> read_window(const toml::table& table, Window& window) {
  for (const auto& [key, value] : table) {
    if (key == "size") {
      const auto* size = value.as_string();
      // The typed accessor gives null for another type, so size = 800 is refused instead of
      // converted.
      if (size == nullptr) return std::unexpected("size is not a string");
      auto mode = parse_window_size(size->get());
      if (!mode) return std::unexpected(mode.error());
      window.size = *mode;
    } else if (key == "fps") {
      const auto* fps = value.as_integer();
      if (fps == nullptr) return std::unexpected("fps is not an integer");
      const std::int64_t n = fps->get();
      // Tested before the narrower limits, so 70000 gets this message and 5 gets the next one.
      if (n < 0 || n > 65535) return std::unexpected("fps " + std::to_string(n) + " is not from 0 to 65535");
      // 0 is let through as a value of its own; otherwise 10 and 240 are both still allowed.
      if (n != 0 && (n < lowest_fps || n > highest_fps)) {
        return std::unexpected("fps " + std::to_string(n) + " is neither 0 nor from " + std::to_string(lowest_fps) +
                               " to " + std::to_string(highest_fps));
      }
      // The checks above leave nothing that the narrowing could cut off.
      window.fps = static_cast<std::uint16_t>(n);
    } else {
      return std::unexpected(unknown_key(key, "window"));
    }
  }
  return {};
}

std::expected<void, std::string> read_update(const toml::table& table, Update& update) {
  for (const auto& [key, value] : table) {
    if (key != "auto") return std::unexpected(unknown_key(key, "update"));
    const auto* answer = value.as_boolean();
    if (answer == nullptr) return std::unexpected("auto is not a boolean");
    update.auto_update = answer->get();
  }
  return {};
}

// Lines end at a line feed; a carriage return before it is dropped; a final line feed adds no line.
std::vector<std::string_view> split_lines(std::string_view text) {
  // The lines are views into the text, which must outlive them.
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const auto end = text.find('\n');
    auto line = text.substr(0, end);
    // "a\r\nb\r" gives "a" and "b\r": a carriage return with no line feed after it stays.
    if (end != std::string_view::npos && line.ends_with('\r')) line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

// The text to edit: the per-user file, else the file beside the program, else nothing. A per-user
// file that exists but cannot be read is not replaced by another text.
std::expected<std::string, std::string> text_to_edit(const std::filesystem::path& target, const paths::System& system) {
  auto own = paths::read_text_file(target);
  if (own) return *own;
  if (own.error() != paths::ReadError::Missing) {
    return std::unexpected(target.string() + ": " + std::string(paths::error_text(own.error())));
  }
  if (const auto shipped = paths::resource_file(settings_file_name, system)) {
    // Unlike the per-user file, a shipped file that cannot be read is passed over, and editing
    // starts from an empty text.
    if (auto text = paths::read_text_file(*shipped)) return *text;
  }
  return std::string{};
}

}  // namespace

std::expected<WindowMode, std::string> parse_window_size(std::string_view text) {
  // Lower case lets "1024X768" and "FullScreen" match; the later messages show this lowered,
  // trimmed form.
  const std::string value = lower_ascii(text::trim_white_space(text));
  if (value == "fullscreen") return WindowMode::fullscreen();
  const auto neither = [&] {
    return std::unexpected("size " + quoted_text(value) + " is neither \"fullscreen\" nor \"WIDTHxHEIGHT\"");
  };
  const auto x = value.find('x');
  if (x == std::string::npos) return neither();
  // Both sides are trimmed again, so "1024 x 768" gives 1024 and 768.
  const auto width = text::parse_u16(text::trim_white_space(std::string_view(value).substr(0, x)));
  const auto height = text::parse_u16(text::trim_white_space(std::string_view(value).substr(x + 1)));
  if (!width || !height) return neither();
  // One side that is too small is enough: 1920x500 is refused.
  if (*width < smallest_width || *height < smallest_height) {
    return std::unexpected("size " + std::to_string(*width) + "x" + std::to_string(*height) +
                           " is under the smallest, " + std::to_string(smallest_width) + "x" +
                           std::to_string(smallest_height));
  }
  return WindowMode::sized(*width, *height);
}

std::expected<Config, std::string> parse(std::string_view text) {
  toml::table document;
  // The library reports bad TOML by throwing; it is caught here so that callers see only the
  // returned error.
  try {
    document = toml::parse(text);
  } catch (const toml::parse_error& error) {
    return std::unexpected(std::string(error.description()));
  }
  Config config;
  for (const auto& [key, value] : document) {
    if (key == "server") {
      // Only the presence of the key is noted; its value may have any type and is not read.
      config.server = true;
      continue;
    }
    const auto* table = value.as_table();
    // Starts out as success and is replaced by the table reader's answer, checked once after the
    // branches.
    std::expected<void, std::string> read;
    if (key == "window") {
      if (table == nullptr) return std::unexpected("window is not a table");
      read = read_window(*table, config.window);
    } else if (key == "update") {
      if (table == nullptr) return std::unexpected("update is not a table");
      read = read_update(*table, config.update);
    } else {
      return std::unexpected(unknown_key(key, ""));
    }
    if (!read) return std::unexpected(read.error());
  }
  return config;
}

Config load(const paths::System& system) {
  // The order is the priority: the per-user file hides the shipped one completely, and their
  // settings are not merged.
  std::vector<std::filesystem::path> candidates{paths::user_dir_or_cwd(system) / settings_file_name};
  if (auto shipped = paths::resource_file(settings_file_name, system)) candidates.push_back(std::move(*shipped));
  for (const auto& candidate : candidates) {
    std::error_code error;
    // With an error code the check does not throw; a missing file or a folder of that name just
    // leads to the next candidate.
    if (!std::filesystem::is_regular_file(candidate, error)) continue;
    // Only the first existing file counts, even when it turns out unusable; the player is told
    // why the window ignores it.
    const auto text = paths::read_text_file(candidate);
    if (!text) {
      spdlog::warn("{}: {}; the default settings apply", candidate.string(), paths::error_text(text.error()));
      return {};
    }
    auto config = parse(*text);
    if (!config) {
      spdlog::warn("{}: {}; the default settings apply", candidate.string(), config.error());
      return {};
    }
    return *config;
  }
  return {};
}

// Expects a text without an answer: an auto line already under the header is kept, and TOML
// refuses a key set twice.
std::string with_auto_answer(std::string_view text, bool answer) {
  auto lines = split_lines(text);
  const std::string_view auto_line = answer ? "auto = true" : "auto = false";
  std::size_t header = 0;
  while (header < lines.size() && text::trim_white_space(lines[header]) != "[update]") ++header;
  if (header < lines.size()) {
    // Straight after the header the line surely belongs to [update]; at the end of the text it
    // could fall into a later table.
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(header) + 1, auto_line);
  } else {
    // Sets the new table off with a blank line unless the text is empty or already ends in one; an
    // empty text becomes just the header and the answer.
    if (!lines.empty() && !text::trim_white_space(lines.back()).empty()) lines.emplace_back();
    lines.emplace_back("[update]");
    lines.push_back(auto_line);
  }
  std::string out;
  // Each line is ended with a plain line feed, so carriage returns dropped by split_lines do not
  // come back.
  for (const auto line : lines) {
    out += line;
    out += '\n';
  }
  return out;
}

std::expected<void, std::string> set_auto_update(bool answer, const paths::System& system) {
  const auto target = paths::user_dir_or_cwd(system) / settings_file_name;
  const auto old_text = text_to_edit(target, system);
  if (!old_text) return std::unexpected(old_text.error());
  const std::string new_text = with_auto_answer(*old_text, answer);
  // Parsing before writing keeps an edit that load would refuse from replacing the file; an older
  // error elsewhere in the text stops the change as well.
  const auto read_back = parse(new_text);
  if (!read_back) return std::unexpected(read_back.error());
  if (read_back->update.auto_update != answer) return std::unexpected("the answer does not read back");
  std::error_code error;
  // The per-user folder may not exist yet; one that is already there is no error.
  std::filesystem::create_directories(target.parent_path(), error);
  if (error) return std::unexpected(error.message());
  if (auto written = paths::replace_file(target, new_text); !written) {
    return std::unexpected(target.string() + ": " + written.error());
  }
  return {};
}

}  // namespace ovrid_gui::config
