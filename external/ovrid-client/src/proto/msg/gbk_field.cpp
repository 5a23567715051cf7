/*
 * Encodes UTF-8 text as GBK and still gives a result when some characters have no GBK form. The
 * whole text is tried first; if that fails, it is walked one code point at a time and each one
 * that cannot be encoded becomes a decimal reference such as &#128512;. The length and name-field
 * helpers use the same encoder, so their sizes agree with the bytes produced.
 */
#include "ovrid_client/proto/msg/gbk_field.hpp"

#include <algorithm>
#include <charconv>
#include <optional>

#include "ovrid_client/proto/text.hpp"

namespace ovrid_client::proto::msg {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

struct CodePoint {
  char32_t value = REPLACEMENT;
  std::size_t length = 1;
};

// The code point at the start of `text`; a malformed sequence is one byte of U+FFFD.
CodePoint next_code_point(std::string_view text) {
  // The caller must pass a text that is not empty.
  const auto lead = static_cast<unsigned char>(text[0]);
  std::size_t length = 0;
  char32_t value = 0;
  if (lead < 0x80) return {lead, 1};
  // Leads 0xC0 and 0xC1 are left out because they can only start overlong forms, so the later
  // check covers lengths 3 and 4 alone.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    value = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    value = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    value = lead & 0x07;
  } else {
    return {};
  }
  if (text.size() < length) return {};
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[i]);
    if ((next & 0xC0) != 0x80) return {};
    value = (value << 6) | (next & 0x3F);
  }
  const bool overlong = (length == 3 && value < 0x800) || (length == 4 && value < 0x10000);
  if (overlong || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return {};
  return {value, length};
}

void append_reference(std::vector<std::uint8_t>& out, char32_t value) {
  // Twelve places are enough, since a 32-bit number has at most ten digits.
  char digits[12];
  const auto end = std::to_chars(std::begin(digits), std::end(digits), static_cast<std::uint32_t>(value)).ptr;
  out.insert(out.end(), {'&', '#'});
  out.insert(out.end(), std::begin(digits), end);
  out.push_back(';');
}

}  // namespace

std::vector<std::uint8_t> encode_gbk_replacing(std::string_view utf8) {
  if (auto whole = encode_gbk(utf8)) return std::move(*whole);
  std::vector<std::uint8_t> out;
  while (!utf8.empty()) {
    const CodePoint c = next_code_point(utf8);
    // Malformed input and a real U+FFFD both skip the encoder and are written as &#65533;.
    const std::optional<std::vector<std::uint8_t>> encoded =
        c.value == REPLACEMENT ? std::nullopt : encode_gbk(utf8.substr(0, c.length));
    if (encoded) {
      out.insert(out.end(), encoded->begin(), encoded->end());
    } else {
      append_reference(out, c.value);
    }
    // The length is at least 1 even for malformed input, so the loop ends.
    utf8.remove_prefix(c.length);
  }
  return out;
}

std::size_t gbk_len(std::string_view utf8) { return encode_gbk_replacing(utf8).size(); }

NameField gbk_name_field(std::string_view name) {
  const std::vector<std::uint8_t> bytes = encode_gbk_replacing(name);
  // Zero-filled first, so a shorter name is padded with zeros; a longer one is cut at the field
  // size.
  NameField field{};
  std::copy_n(bytes.begin(), std::min(bytes.size(), field.size()), field.begin());
  return field;
}

}  // namespace ovrid_client::proto::msg
