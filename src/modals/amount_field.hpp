#pragma once
// The one-line zen field of the amount windows: full width, hint "金额", digits only.

#include <string>

namespace ovrid_gui::modals {

// Takes the keyboard focus when `focus_request` is set, and clears it.
void amount_field(std::string& text, bool& focus_request);

}  // namespace ovrid_gui::modals
