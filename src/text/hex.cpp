/*
 * Writes bytes as pairs of lower-case hex digits and reads pairs of either case back, refusing the
 * whole text at the first bad digit.
 */
#include "text/hex.hpp"

namespace ovrid_gui::text {
namespace {

constexpr std::string_view lower_digits = "0123456789abcdef";

std::optional<std::uint8_t> hex_value(char c) {
  if (c >= '0' && c <= '9') return static_cast<std::uint8_t>(c - '0');
  if (c >= 'a' && c <= 'f') return static_cast<std::uint8_t>(c - 'a' + 10);
  if (c >= 'A' && c <= 'F') return static_cast<std::uint8_t>(c - 'A' + 10);
  return std::nullopt;
}

}  // namespace

void hex_lower(std::span<const std::uint8_t> bytes, std::string& out) {
  // Counts what `out` already holds, since the digits are appended to it.
  out.reserve(out.size() + bytes.size() * 2);
  for (std::uint8_t byte : bytes) {
    // The high four bits go first: 0xA7 becomes "a7".
    out.push_back(lower_digits[byte >> 4]);
    out.push_back(lower_digits[byte & 0x0f]);
  }
}

std::string hex_string(std::span<const std::uint8_t> bytes) {
  std::string out;
  hex_lower(bytes, out);
  return out;
}

std::optional<std::vector<std::uint8_t>> decode_hex(std::string_view text) {
  // With an even length, text[i + 1] below is always within the text.
  if (text.size() % 2 != 0) return std::nullopt;
  std::vector<std::uint8_t> bytes;
  bytes.reserve(text.size() / 2);
  // A byte of a multi-byte character is never a hex digit, so a pair that would split one fails here.
  for (std::size_t i = 0; i < text.size(); i += 2) {
    const auto high = hex_value(text[i]);
    const auto low = hex_value(text[i + 1]);
    if (!high || !low) return std::nullopt;
    // "3F" gives 3 << 4 | 15 = 63.
    bytes.push_back(static_cast<std::uint8_t>(*high << 4 | *low));
  }
  return bytes;
}

}  // namespace ovrid_gui::text
