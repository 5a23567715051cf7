#include "login/panel_rules.hpp"

#include <algorithm>
#include <cmath>

#include "login/form_check.hpp"

namespace ovrid_gui::login {

float top_gap(float base, float panel_height) {
  const float gap = base + std::max(0.0f, (panel_height - 600.0f) * 0.5f);
  return std::round(gap * 32.0f) / 32.0f;
}

SubmitChoice choose_submit(const LoginForm& form, bool submitted, const std::optional<std::string>& stored_message) {
  if (submitted) {
    if (const auto problem = check_form(form)) return {false, std::string(*problem)};
    return {true, std::nullopt};
  }
  return {false, stored_message};
}

}  // namespace ovrid_gui::login
