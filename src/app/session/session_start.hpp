#pragma once
// Starting a login: the client configuration from the login form, and the swap of the session
// record that only happens once the new client has started.

#include <expected>
#include <functional>
#include <memory>
#include <optional>

#include <asio/any_io_executor.hpp>

#include "app/session/session.hpp"
#include "login/login_form.hpp"
#include "ovrid_client/client/client.hpp"

namespace ovrid_gui::app {

using ClientStarter = std::function<std::expected<session::ClientHandle, ovrid_client::client::ClientError>(
    ovrid_client::client::ClientConfig, asio::any_io_executor)>;

inline constexpr std::string_view LOGIN_FAILED_NOTICE = "登录失败";

// The server and account trimmed of Unicode white space, the password as typed, and the
// application's fixed settings with the built-in terrain, item attributes, monsters and weapon
// speeds.
[[nodiscard]] ovrid_client::client::ClientConfig client_config_from(const login::LoginForm& form);

// Starts a client for the form. On failure the notice reads "登录失败" and `session` is left as
// it was; on success the notice is cleared and the old record (and its tasks) goes only then.
// The session's hunts go by `clock`.
void start_session(std::optional<session::Session>& session, std::optional<std::string>& notice,
                   const login::LoginForm& form, asio::any_io_executor executor, const ClientStarter& starter,
                   vocab::ClockHandle clock = ovrid_client::client::steady_client_clock());

}  // namespace ovrid_gui::app
