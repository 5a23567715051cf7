#pragma once
// The reply error of the chat commands; the text checks decide variants 1 to 6 before a command
// reaches the session, which adds NotInWorld and ClientStopped. Shape as in
// ovrid_client/error_family.hpp.

#include <cstddef>
#include <cstdint>
#include <string>

#include "ovrid_client/error_family.hpp"

namespace ovrid_client::proto {

enum class ChatErrorKind : std::uint8_t {
  NotInWorld, NothingToSay, TooLong, LooksLikeCommand, CommandWithoutSlash, NotGbk, BadWhisperName,
  ClientStopped,
};

struct ChatError : ErrorFamily<ChatErrorKind, std::size_t> {
  using enum ChatErrorKind;
  static constexpr std::size_t kind_count = 8;
  // The limit the too-long text shows, whatever the length.
  static constexpr std::size_t max_line_gbk_bytes = 59;

  constexpr ChatError(Kind kind) : ErrorFamily{bare(kind, {TooLong})} {}
  // The payload is the line's GBK length.
  [[nodiscard]] static ChatError too_long(std::size_t gbk_length) { return {TooLong, gbk_length}; }
  [[nodiscard]] std::string to_string() const;

 private:
  using ErrorFamily::ErrorFamily;
};

}  // namespace ovrid_client::proto
