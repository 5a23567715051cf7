/*
 * Checks names, letter texts and chat lines, and trims white space. Length limits count GBK bytes,
 * not characters or UTF-8 bytes, so the text is encoded before its length is judged. Encoding also
 * comes before the scan for white space and controls, which relies on well-formed UTF-8. The
 * checks report the first failure they meet, so their order decides which error the caller sees.
 */
#include <algorithm>

#include "ovrid_client/proto/text.hpp"
#include "unicode.hpp"

namespace ovrid_client::proto {
namespace {

// True when any character is white space or a control; text that is not UTF-8 never gets here
// (encode_gbk refuses it first).
bool has_space_or_control(std::string_view text) {
  // Stops at the end of the text and equally at a malformed sequence, so the encoding check has to
  // run first.
  while (auto decoded = unicode::decode_one(text)) {
    if (unicode::is_space_or_control(decoded->code_point)) return true;
    text.remove_prefix(decoded->length);
  }
  return false;
}

// True for an empty text as well, which the name check has refused by then.
bool all_ascii_digits(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

// The result is a view into the caller's bytes. A malformed byte counts as one non-space character
// and is kept. Inner spaces stay, since `end` moves on at each non-space character: " a b " gives
// start 1 and end 4.
std::string_view trim_white_space(std::string_view text) {
  // Forward, since UTF-8 is only safely read from a character start.
  std::size_t start = 0;
  std::size_t end = 0;
  bool seen_other = false;
  for (std::size_t pos = 0; pos < text.size();) {
    const auto decoded = unicode::decode_one(text.substr(pos));
    const std::size_t length = decoded ? decoded->length : 1;
    if (!decoded || !unicode::is_white_space(decoded->code_point)) {
      if (!seen_other) start = pos;
      seen_other = true;
      end = pos + length;
    }
    pos += length;
  }
  return seen_other ? text.substr(start, end - start) : std::string_view{};
}

std::string NameError::to_string() const {
  switch (kind()) {
    case Empty: return "empty";
    case TooLong:
      return std::to_string(std::get<std::size_t>(payload())) + " GBK bytes, at most " +
             std::to_string(max_name_gbk_bytes);
    case NotGbk: return "has characters GBK cannot encode";
    case HasWhitespace: return "has whitespace";
    case AllDigits: return "is all digits";
  }
  return {};
}

std::string TextError::to_string() const {
  switch (kind()) {
    case Empty: return "empty";
    case TooLong: {
      const auto& over = std::get<GbkLengthOver>(payload());
      return std::to_string(over.length) + " GBK bytes, at most " + std::to_string(over.limit);
    }
    case NotGbk: return "has characters GBK cannot encode";
    case HasWhitespace: return "has whitespace";
  }
  return {};
}

// A name that is both too long and all digits is reported as too long.
std::expected<void, NameError> check_character_name(std::string_view name) {
  if (name.empty()) return std::unexpected(NameError::Empty);
  const auto gbk = encode_gbk(name);
  if (!gbk) return std::unexpected(NameError::NotGbk);
  if (gbk->size() > max_name_gbk_bytes) return std::unexpected(NameError::too_long(gbk->size()));
  if (has_space_or_control(name)) return std::unexpected(NameError::HasWhitespace);
  if (all_ascii_digits(name)) return std::unexpected(NameError::AllDigits);
  return {};
}

std::expected<void, TextError> check_gbk_text(std::string_view text, std::size_t limit) {
  if (text.empty()) return std::unexpected(TextError::Empty);
  const auto gbk = encode_gbk(text);
  if (!gbk) return std::unexpected(TextError::NotGbk);
  if (gbk->size() > limit) return std::unexpected(TextError::too_long(gbk->size(), limit));
  return {};
}

// Unlike a character name, a target name may be all digits.
std::expected<void, TextError> check_target_name(std::string_view name) {
  if (auto checked = check_gbk_text(name, max_name_gbk_bytes); !checked) return checked;
  if (has_space_or_control(name)) return std::unexpected(TextError::HasWhitespace);
  return {};
}

std::expected<void, TextError> check_letter_title(std::string_view title) {
  return check_gbk_text(title, max_letter_title_gbk_bytes);
}

std::expected<void, TextError> check_letter_body(std::string_view body) {
  return check_gbk_text(body, max_letter_body_gbk_bytes);
}

std::expected<std::vector<std::uint8_t>, ChatError> check_chat_line(std::string_view text, bool command) {
  // Also guarantees that front() below has a character to read. The trimmed view is dropped: a
  // line with a space before its slash counts as plain chat and is encoded with that space.
  if (trim_white_space(text).empty()) return std::unexpected(ChatError::NothingToSay);
  const bool slash = text.front() == '/';
  if (slash && !command) return std::unexpected(ChatError::LooksLikeCommand);
  if (!slash && command) return std::unexpected(ChatError::CommandWithoutSlash);
  auto gbk = encode_gbk(text);
  if (!gbk) return std::unexpected(ChatError::NotGbk);
  if (gbk->size() > ChatError::max_line_gbk_bytes) return std::unexpected(ChatError::too_long(gbk->size()));
  return std::move(*gbk);
}

// Outer white space is forgiven, inner white space still fails. Whatever the name check finds
// becomes the one BadWhisperName error.
std::expected<std::string, ChatError> check_whisper_name(std::string_view name) {
  const std::string_view trimmed = trim_white_space(name);
  if (!check_character_name(trimmed)) return std::unexpected(ChatError::BadWhisperName);
  return std::string{trimmed};
}

}  // namespace ovrid_client::proto
