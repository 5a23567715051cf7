/*
 * Finds what still keeps the login form from being submitted, and trims or shortens UTF-8 text by
 * whole characters. Trimming decodes one character at a time at each end and stops at the first
 * that is not white space. The form check reports one problem at a time, server before account
 * before password.
 */
#include "login/form_check.hpp"

#include <cstdint>

#include "text/utf8.hpp"

namespace ovrid_gui::login {
namespace {

bool is_white_space(char32_t c) {
  return (c >= 0x09 && c <= 0x0d) || c == 0x20 || c == 0x85 || c == 0xa0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200a) || c == 0x2028 || c == 0x2029 || c == 0x202f || c == 0x205f || c == 0x3000;
}

bool is_continuation(char byte) { return (static_cast<std::uint8_t>(byte) & 0xc0) == 0x80; }

// The code point of the well-formed sequence text[0, length); U+FFFD for a broken one, which is
// never white space.
char32_t decode(std::string_view sequence) {
  const auto lead = static_cast<std::uint8_t>(sequence[0]);
  if (sequence.size() == 1) return lead < 0x80 ? lead : 0xfffd;
  // The mask drops the length bits of the lead byte: for three bytes 0x7f >> 3 is 0x0f, so E3 80
  // 80 gives 0x3000, an ideographic space.
  char32_t value = lead & (0x7f >> sequence.size());
  for (std::size_t i = 1; i < sequence.size(); ++i) value = (value << 6) | (static_cast<std::uint8_t>(sequence[i]) & 0x3f);
  return value;
}

std::size_t sequence_length(std::string_view text) {
  // Starts at 1 so that trimming moves on even over a stray byte.
  std::size_t length = 1;
  while (length < text.size() && length < 4 && is_continuation(text[length])) ++length;
  return length;
}

}  // namespace

std::string_view trim_unicode_space(std::string_view text) {
  while (!text.empty()) {
    const std::size_t length = sequence_length(text);
    if (!is_white_space(decode(text.substr(0, length)))) break;
    text.remove_prefix(length);
  }
  while (!text.empty()) {
    std::size_t start = text.size() - 1;
    while (start > 0 && text.size() - start < 4 && is_continuation(text[start])) --start;
    if (!is_white_space(decode(text.substr(start)))) break;
    text.remove_suffix(text.size() - start);
  }
  return text;
}

std::string_view clip_utf8(std::string_view text, std::size_t max_bytes) {
  if (text.size() <= max_bytes) return text;
  // Four 3-byte characters clipped to 10 bytes step back to 9, which keeps three.
  std::size_t end = max_bytes;
  while (end > 0 && !text::is_char_boundary(text, end)) --end;
  return text.substr(0, end);
}

std::optional<std::string_view> check_form(const LoginForm& form) {
  if (trim_unicode_space(form.server).empty()) {
    return form.address_failed ? "无法获取服务器地址，请检查网络，稍后再试" : "正在获取服务器地址，请稍候";
  }
  if (trim_unicode_space(form.account).empty()) return "请填写账号";
  // Not trimmed: a password of spaces counts as filled in.
  if (form.password.empty()) return "请填写密码";
  return std::nullopt;
}

}  // namespace ovrid_gui::login
