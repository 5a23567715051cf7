#pragma once
// The login panel, its two-field form and the entering overlay. They only draw and report what
// the player pressed; the front screen turns that into the frame's action.

#include <optional>
#include <string>
#include <string_view>

#include "login/login_form.hpp"
#include "ovrid_client/client/snapshot.hpp"

namespace ovrid_gui::login {

enum class PanelRequest { None, StartSession, Cancel };

// The account and password grid; true when Enter ended the editing of either field.
[[nodiscard]] bool form(LoginForm& form);

// The panel filling the current window. With `status` (a session exists) the form is read only,
// the button cancels and the status line shows; without it the button logs in and the red line
// shows a problem or `stored_message`.
[[nodiscard]] PanelRequest show_login_panel(LoginForm& form, const ovrid_client::client::ClientStatus* status,
                                            const std::optional<std::string>& stored_message);

// The line while a character is being entered; true when "返回登录" was clicked.
[[nodiscard]] bool entering_overlay(const ovrid_client::client::ClientStatus& status, std::string_view name);

}  // namespace ovrid_gui::login
