#pragma once
// UTF-8 checks for text read from files and the network.

#include <cstddef>
#include <string>
#include <string_view>

namespace ovrid_gui::text {

// Whether the bytes are well-formed UTF-8 (no overlong forms, surrogates or values past U+10FFFF).
[[nodiscard]] bool is_utf8(std::string_view bytes);

// The length of the well-formed character at the start of the text; 0 when there is none.
[[nodiscard]] std::size_t utf8_sequence_length(std::string_view text);

// Whether `offset` falls between two characters (not on a continuation byte); the end counts.
[[nodiscard]] bool is_char_boundary(std::string_view text, std::size_t offset);

// The bytes with each one that is not part of a well-formed character replaced by U+FFFD, so
// they can always be shown; well-formed characters stay.
[[nodiscard]] std::string lossy_utf8(std::string_view bytes);

// Whether the code point has the Unicode White_Space property (U+3000 among them, common in
// Chinese input).
[[nodiscard]] bool is_white_space(char32_t c);
// The text without Unicode white space at both ends; bytes that are not UTF-8 count as text.
[[nodiscard]] std::string_view trim_white_space(std::string_view text);
// The first word of the text, words being separated by Unicode white space, and the rest after it.
[[nodiscard]] std::string_view first_word(std::string_view text);

}  // namespace ovrid_gui::text
