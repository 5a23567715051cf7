#pragma once
// GBK at the library's edge: every text on the wire is GBK, the library and the application work
// in UTF-8. The checks run before a request carries a text; they are pure functions.

#include <cstddef>
#include <cstdint>
#include <expected>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ovrid_client/error_family.hpp"
#include "ovrid_client/proto/chat_error.hpp"

namespace ovrid_client::proto {

// The longest character name or target name, in GBK bytes.
inline constexpr std::size_t max_name_gbk_bytes = 10;
inline constexpr std::size_t max_letter_title_gbk_bytes = 31;
inline constexpr std::size_t max_letter_body_gbk_bytes = 1000;

enum class NameErrorKind : std::uint8_t { Empty, TooLong, NotGbk, HasWhitespace, AllDigits };

// Why a character name fails its check.
struct NameError : ErrorFamily<NameErrorKind, std::size_t> {
  using enum NameErrorKind;
  static constexpr std::size_t kind_count = 5;

  constexpr NameError(Kind kind) : ErrorFamily{bare(kind, {TooLong})} {}
  // The payload is the name's GBK length.
  [[nodiscard]] static NameError too_long(std::size_t gbk_length) { return {TooLong, gbk_length}; }
  [[nodiscard]] std::string to_string() const;

 private:
  using ErrorFamily::ErrorFamily;
};

enum class TextErrorKind : std::uint8_t { Empty, TooLong, NotGbk, HasWhitespace };

struct GbkLengthOver {
  std::size_t length = 0;
  std::size_t limit = 0;
  friend bool operator==(const GbkLengthOver&, const GbkLengthOver&) = default;
};

// Why a target name or a free text fails its check.
struct TextError : ErrorFamily<TextErrorKind, GbkLengthOver> {
  using enum TextErrorKind;
  static constexpr std::size_t kind_count = 4;

  constexpr TextError(Kind kind) : ErrorFamily{bare(kind, {TooLong})} {}
  [[nodiscard]] static TextError too_long(std::size_t gbk_length, std::size_t limit) {
    return {TooLong, GbkLengthOver{gbk_length, limit}};
  }
  [[nodiscard]] std::string to_string() const;

 private:
  using ErrorFamily::ErrorFamily;
};

// The GBK bytes of a UTF-8 text, or nothing when a character has no GBK form (or the text is not
// valid UTF-8).
[[nodiscard]] std::optional<std::vector<std::uint8_t>> encode_gbk(std::string_view utf8);

// A received fixed-width text field as trimmed UTF-8. GBK unless a byte-order mark leads (UTF-8,
// UTF-16LE, UTF-16BE); malformed bytes become U+FFFD. Never fails.
[[nodiscard]] std::string decode_gbk_field(std::span<const std::uint8_t> field);

// White_Space characters removed from both ends.
[[nodiscard]] std::string_view trim_white_space(std::string_view utf8);

[[nodiscard]] std::expected<void, NameError> check_character_name(std::string_view name);
[[nodiscard]] std::expected<void, TextError> check_target_name(std::string_view name);
[[nodiscard]] std::expected<void, TextError> check_gbk_text(std::string_view text, std::size_t limit);
[[nodiscard]] std::expected<void, TextError> check_letter_title(std::string_view title);
[[nodiscard]] std::expected<void, TextError> check_letter_body(std::string_view body);

// The GBK bytes of a chat line (kept with its surrounding white space), or why it cannot be sent.
// `command` is true for a line meant as a server command.
[[nodiscard]] std::expected<std::vector<std::uint8_t>, ChatError> check_chat_line(std::string_view text,
                                                                                bool command);
// The trimmed whisper target, or ChatError::BadWhisperName.
[[nodiscard]] std::expected<std::string, ChatError> check_whisper_name(std::string_view name);

}  // namespace ovrid_client::proto
