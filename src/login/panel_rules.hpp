#pragma once
// The login panel's decisions, apart from its painting: where the column starts and what a frame
// with or without a submit shows.

#include <optional>
#include <string>
#include <string_view>

#include "login/login_form.hpp"

namespace ovrid_gui::login {

inline constexpr float LOGIN_TOP_GAP = 110.0f;
inline constexpr float OVERLAY_TOP_GAP = 230.0f;

// `base` plus half of the panel height beyond 600 px, on a 1/32 px grid.
[[nodiscard]] float top_gap(float base, float panel_height);

struct SubmitChoice {
  bool start = false;                  // the form is complete and was submitted
  std::optional<std::string> message;  // the red line under the button
  friend bool operator==(const SubmitChoice&, const SubmitChoice&) = default;
};

// A complete submit starts the session; a submit with a problem shows it, and later frames show
// the form's problem as it then stands until there is none; otherwise the stored notice shows.
[[nodiscard]] SubmitChoice choose_submit(LoginForm& form, bool submitted,
                                         const std::optional<std::string>& stored_message);

}  // namespace ovrid_gui::login
