#pragma once
// The connection status line under the login form and the notice a stopped client leaves.

#include <optional>
#include <string>
#include <string_view>

#include "ovrid_client/client/session_end.hpp"
#include "ovrid_client/client/snapshot.hpp"

namespace ovrid_gui::login {

using ovrid_client::client::DisconnectReason;

// The reason of a stop; "已断开连接" for none. Unknown codes read "登录失败".
[[nodiscard]] std::string_view stop_reason_text(std::optional<DisconnectReason> code);
// The reason of a reconnect; unknown codes read "连接中断".
[[nodiscard]] std::string_view reconnect_reason_text(DisconnectReason code);

[[nodiscard]] std::string connection_status_line(const ovrid_client::client::ClientStatus& status);

}  // namespace ovrid_gui::login
