#pragma once
// Number text and the number tokens of the user-picture files.

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>

namespace ovrid_gui::text {

// Decimal digits without separators; the empty text for 0.
[[nodiscard]] std::string number_text(std::uint32_t value);

// Decimal digits with at most one leading "+", 0 to 65535; nothing else (no blanks, no sign "-").
[[nodiscard]] std::optional<std::uint16_t> parse_u16(std::string_view text);

// Splits a text into runs of characters that are not Unicode white space.
class Tokenizer {
 public:
  explicit Tokenizer(std::string_view text) : rest_(text) {}
  // The next token, or none at the end of the text.
  [[nodiscard]] std::optional<std::string_view> next();

 private:
  std::string_view rest_;
};

enum class TokenError { NotANumber };
[[nodiscard]] std::string_view error_text(TokenError error);

// The next token as a signed 32-bit number (optional sign, decimal digits); none at the end.
[[nodiscard]] std::expected<std::optional<std::int32_t>, TokenError> next_int(Tokenizer& tokens);
// The next token as a 32-bit float; none at the end.
[[nodiscard]] std::expected<std::optional<float>, TokenError> next_float(Tokenizer& tokens);

}  // namespace ovrid_gui::text
