/*
 * Places the login column and decides, from the form's check and its remembered refusal, whether a
 * frame starts a session or which red line it shows.
 */
#include "login/panel_rules.hpp"

#include <algorithm>
#include <cmath>

#include "login/form_check.hpp"
#include "paint/placement.hpp"

namespace ovrid_gui::login {

float top_gap(float base, float panel_height) {
  return std::round(paint::centered_top(panel_height, base) * 32.0f) / 32.0f;
}

SubmitChoice choose_submit(LoginForm& form, bool submitted, const std::optional<std::string>& stored_message) {
  const auto problem = check_form(form);
  if (submitted) form.submit_refused = problem.has_value();
  // A form corrected after a refusal drops the flag here, so the stored notice returns without
  // another submit.
  if (!problem) form.submit_refused = false;
  if (form.submit_refused) return {false, std::string(*problem)};
  if (submitted) return {true, std::nullopt};
  return {false, stored_message};
}

}  // namespace ovrid_gui::login
