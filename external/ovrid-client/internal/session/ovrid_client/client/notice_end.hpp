#pragma once
// The two server notices after which the session ends.

#include <optional>
#include <string>
#include <string_view>

#include "ovrid_client/client/session_end.hpp"

namespace ovrid_client::client {

struct NoticeEnd {
  std::string reason;
  DisconnectReason code{};
};

// Only the whole text matches, byte for byte.
[[nodiscard]] std::optional<NoticeEnd> notice_end_reason(std::string_view text);

}  // namespace ovrid_client::client
