/*
 * Splits text into tokens at white space and reads them as numbers. Tokenizer::next consumes the
 * text from the front, and next_int and next_float share next_number, which takes one token,
 * strips its plus sign and converts it. They tell three outcomes apart: a value, an empty optional
 * at the end of the text, and an error. parse_u16 works without the tokenizer on a whole string.
 */
#include "text/numbers.hpp"

#include <charconv>

namespace ovrid_gui::text {
namespace {

// Length of the white-space character at the front of `text`, 0 when it starts with another one.
std::size_t white_space_length(std::string_view text) {
  // `text` must not be empty; both callers check that first.
  const auto byte = static_cast<unsigned char>(text[0]);
  if (byte == ' ' || (byte >= 0x09 && byte <= 0x0d)) return 1;
  // Below 0xC2 lie the other ASCII characters, continuation bytes and two lead bytes that valid
  // UTF-8 never uses.
  if (byte < 0xc2) return 0;
  // Decode one multi-byte character; malformed bytes count as ordinary token characters.
  const std::size_t length = byte < 0xe0 ? 2 : byte < 0xf0 ? 3 : 4;
  if (text.size() < length) return 0;
  // Keeps the lead byte's payload bits: five, four or three for lengths 2, 3 and 4. E3 80 80 gives
  // 3, then 0xC0, then 0x3000, the ideographic space.
  char32_t cp = byte & (0x7f >> length);
  for (std::size_t i = 1; i < length; ++i) cp = cp << 6 | (static_cast<unsigned char>(text[i]) & 0x3f);
  const bool white = cp == 0x85 || cp == 0xa0 || cp == 0x1680 || (cp >= 0x2000 && cp <= 0x200a) ||
                     cp == 0x2028 || cp == 0x2029 || cp == 0x202f || cp == 0x205f || cp == 0x3000;
  return white ? length : 0;
}

// The token without one leading "+", or none for a lone sign or a second sign.
std::optional<std::string_view> number_body(std::string_view token) {
  // std::from_chars accepts a minus but no plus, so the plus is removed here. The second sign is
  // refused because "+-5" would otherwise read as -5.
  if (token.starts_with('+')) {
    token.remove_prefix(1);
    if (token.starts_with('+') || token.starts_with('-')) return std::nullopt;
  }
  if (token.empty() || token == "-") return std::nullopt;
  return token;
}

template <typename Number>
std::expected<std::optional<Number>, TokenError> next_number(Tokenizer& tokens) {
  const auto token = tokens.next();
  if (!token) return std::optional<Number>{};
  const auto body = number_body(*token);
  // The token is already consumed, so after an error the next call goes on with the one after it.
  if (!body) return std::unexpected(TokenError::NotANumber);
  Number value{};
  const char* end = body->data() + body->size();
  const auto [stop, error] = std::from_chars(body->data(), end, value);
  // The whole token must be used: "12a" fails, and so does a number outside the type's range.
  if (error != std::errc{} || stop != end) return std::unexpected(TokenError::NotANumber);
  return value;
}

std::size_t token_end(std::string_view text) {
  // Going byte by byte is enough, since a continuation byte is below 0xC2 and so never counts as
  // white space.
  std::size_t i = 0;
  while (i < text.size() && white_space_length(text.substr(i)) == 0) ++i;
  return i;
}

}  // namespace

std::optional<std::uint16_t> parse_u16(std::string_view text) {
  if (text.starts_with('+')) text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  // Digits only, so a minus or a blank is refused; "+007" gives 7.
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  std::uint16_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // 65535 passes, while 65536 is out of range and gives none.
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::string number_text(std::uint32_t value) {
  // Zero becomes the empty text, which parse_u16 does not read back as 0.
  if (value == 0) return {};
  return std::to_string(value);
}

std::optional<std::string_view> Tokenizer::next() {
  while (!rest_.empty()) {
    const std::size_t blank = white_space_length(rest_);
    if (blank == 0) break;
    rest_.remove_prefix(blank);
  }
  if (rest_.empty()) return std::nullopt;
  // The text now starts with a character that is not white space, so the token has at least one
  // byte.
  const std::size_t end = token_end(rest_);
  const auto token = rest_.substr(0, end);
  rest_.remove_prefix(end);
  return token;
}

std::string_view error_text(TokenError error) {
  switch (error) {
    case TokenError::NotANumber:
      return "the token is not a number";
  }
  return "unknown token error";
}

std::expected<std::optional<std::int32_t>, TokenError> next_int(Tokenizer& tokens) {
  return next_number<std::int32_t>(tokens);
}

std::expected<std::optional<float>, TokenError> next_float(Tokenizer& tokens) {
  // The default format also takes an exponent: "1e3" gives 1000.
  return next_number<float>(tokens);
}

}  // namespace ovrid_gui::text
