/*
 * Chooses the login form's starting values so that a saved password never accompanies a different
 * account name.
 */
#include "app/login_prefill.hpp"

namespace ovrid_gui::app {

login::SavedLogin login_prefill(std::string_view username, const std::optional<login::SavedLogin>& saved) {
  if (username.empty() || (saved && saved->account == username)) return saved.value_or(login::SavedLogin{});
  return {std::string(username), {}};
}

}  // namespace ovrid_gui::app
