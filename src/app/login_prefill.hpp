#pragma once
// What the login form shows at start: the saved login, or the account named on the command line.

#include <optional>
#include <string>
#include <string_view>

#include "login/saved_login.hpp"

namespace ovrid_gui::app {

// No `username`, or the saved account: the saved account and password (or both empty without a
// saved login). Any other `username`: that account and an empty password.
[[nodiscard]] login::SavedLogin login_prefill(std::string_view username, const std::optional<login::SavedLogin>& saved);

}  // namespace ovrid_gui::app
