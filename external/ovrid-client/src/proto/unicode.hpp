#pragma once
// Code points of UTF-8 text and the character classes the text checks use.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace ovrid_client::proto::unicode {

struct Decoded {
  char32_t code_point = 0;
  std::size_t length = 0;
};

// The code point at the start of `text`, or nothing when it is not well-formed UTF-8.
[[nodiscard]] std::optional<Decoded> decode_one(std::string_view text);

// The Unicode White_Space property.
[[nodiscard]] constexpr bool is_white_space(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000;
}

// White space as the name checks see it: White_Space or a control character.
[[nodiscard]] constexpr bool is_space_or_control(char32_t c) {
  return is_white_space(c) || c <= 0x1F || (c >= 0x7F && c <= 0x9F);
}

}  // namespace ovrid_client::proto::unicode
