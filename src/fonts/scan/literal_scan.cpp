/*
 * Gathers the characters above ASCII from C++ source or from plain text into a set the caller owns
 * and may fill over several calls. For source, one forward pass decides at each position whether a
 * comment, a string, a character literal or other code starts there, and the matching reader
 * returns the position to go on from. Only string literals add to the set; the other constructs
 * are recognised so that quotes inside them are not taken for the start of a string.
 */
#include "fonts/scan/literal_scan.hpp"

#include <cstdint>
#include <string>

namespace ovrid_gui::fonts {
namespace {

// Being above ASCII, this mark is itself kept when malformed bytes turn up in scanned text.
constexpr char32_t REPLACEMENT = 0xFFFD;

bool is_word_char(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Decodes one UTF-8 sequence at text[at]; advances `at` past it.
char32_t decode_utf8(std::string_view text, std::size_t& at) {
  // The caller must ensure `at` is inside the text. At least one byte is consumed whatever it
  // holds, so the loops over this function end.
  const auto lead = static_cast<std::uint8_t>(text[at++]);
  if (lead < 0x80) return lead;
  std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
  if (length == 0 || lead > 0xF4) return REPLACEMENT;
  // The shift leaves the lead byte's payload bits: 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4. E4
  // BD A0 starts as 0x4, becomes 0x13D, then 0x4F60.
  char32_t value = lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    // The offending byte is not consumed, so it is decoded next as the start of its own sequence.
    if (at >= text.size() || (static_cast<std::uint8_t>(text[at]) & 0xC0) != 0x80) return REPLACEMENT;
    value = (value << 6) | (static_cast<std::uint8_t>(text[at++]) & 0x3F);
  }
  return value;
}

void keep(char32_t code_point, std::set<char32_t>& into) {
  if (code_point >= 0x80) into.insert(code_point);
}

// The body of an ordinary literal from just after its opening quote; returns past the closing one.
std::size_t read_quoted(std::string_view text, std::size_t at, char quote, std::set<char32_t>* into) {
  // A newline also ends the literal, so an unpaired quote cannot swallow the lines after it.
  while (at < text.size() && text[at] != quote && text[at] != '\n') {
    if (text[at] == '\\' && at + 1 < text.size()) {
      const char kind = text[at + 1];
      const std::size_t digits = kind == 'u' ? 4 : kind == 'U' ? 8 : 0;
      if (digits > 0 && at + 2 + digits <= text.size()) {
        char32_t value = 0;
        bool valid = true;
        for (std::size_t i = 0; i < digits; ++i) {
          const int digit = hex_value(text[at + 2 + i]);
          valid = valid && digit >= 0;
          value = (value << 4) | static_cast<char32_t>(digit < 0 ? 0 : digit);
        }
        if (valid && into) keep(value, *into);
        at += 2 + digits;
      } else {
        // Skipping the backslash together with the next character keeps an escaped quote from
        // ending the literal.
        at += 2;
      }
      continue;
    }
    const char32_t code_point = decode_utf8(text, at);
    if (into) keep(code_point, *into);
  }
  return at < text.size() ? at + 1 : at;
}

// A raw literal from just after its R"; returns past its closing delimiter.
std::size_t read_raw(std::string_view text, std::size_t at, std::set<char32_t>& into) {
  const std::size_t open = text.find('(', at);
  if (open == std::string_view::npos) return text.size();
  // The delimiter between the quote and the parenthesis must recur at the end: R"ab( closes only
  // at )ab", so quotes and backslashes in between are plain text.
  const std::string closing = ")" + std::string(text.substr(at, open - at)) + "\"";
  const std::size_t close = text.find(closing, open + 1);
  const std::size_t end = close == std::string_view::npos ? text.size() : close;
  for (std::size_t i = open + 1; i < end;) keep(decode_utf8(text, i), into);
  return close == std::string_view::npos ? text.size() : close + closing.size();
}

// The word (letters, digits, '_' and digit separators) that ends just before `at`.
std::string_view word_before(std::string_view text, std::size_t at) {
  std::size_t start = at;
  while (start > 0 && (is_word_char(text[start - 1]) || text[start - 1] == '\'')) --start;
  return text.substr(start, at - start);
}

// The whole preceding word must match, so an identifier that merely ends in R does not make a
// literal raw.
bool is_raw_prefix(std::string_view word) {
  return word == "R" || word == "u8R" || word == "uR" || word == "UR" || word == "LR";
}

}  // namespace

void scan_literals(std::string_view text, std::set<char32_t>& into) {
  std::size_t at = 0;
  while (at < text.size()) {
    const char c = text[at];
    if (text.substr(at, 2) == "//") {
      const std::size_t end = text.find('\n', at);
      at = end == std::string_view::npos ? text.size() : end + 1;
    } else if (text.substr(at, 2) == "/*") {
      const std::size_t end = text.find("*/", at + 2);
      at = end == std::string_view::npos ? text.size() : end + 2;
    } else if (c == '"') {
      at = is_raw_prefix(word_before(text, at)) ? read_raw(text, at + 1, into) : read_quoted(text, at + 1, '"', &into);
    } else if (c == '\'') {
      // Inside a number (1'000, 0xFF'FF) it separates digits; anywhere else it opens a character.
      const std::string_view word = word_before(text, at);
      // In 1'000'000 the word before the second mark is 1'000, which starts with a digit, so only
      // the mark is skipped. A character literal is read with no set, so '"' opens no string and
      // adds nothing.
      at = !word.empty() && word[0] >= '0' && word[0] <= '9' ? at + 1 : read_quoted(text, at + 1, '\'', nullptr);
    } else {
      ++at;
    }
  }
}

void scan_text(std::string_view text, std::set<char32_t>& into) {
  for (std::size_t at = 0; at < text.size();) keep(decode_utf8(text, at), into);
}

}  // namespace ovrid_gui::fonts
