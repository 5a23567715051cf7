#pragma once
// What clicks on the panel and the windows' answers change, and the action each one raises.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "vocab/user_action.hpp"
#include "friends/dialog.hpp"
#include "friends/list_area.hpp"
#include "friends/panel.hpp"

namespace ovrid_gui::friends {

using vocab::UserAction;

// A row clicked in the list: it is marked; a double click also opens the letter to write or read.
[[nodiscard]] std::optional<UserAction> on_list_click(FriendsPanel& panel, const ListClick& click);
// One of the panel's three buttons of the current tab (0 to 2), when enabled.
[[nodiscard]] std::optional<UserAction> on_panel_button(FriendsPanel& panel, std::size_t button);
// The open window's answer.
[[nodiscard]] std::optional<UserAction> apply_answer(FriendsPanel& panel, const FriendsAnswer& answer);
// The panel closed: its windows go, except a letter being written.
void on_panel_closed(FriendsPanel& panel);

}  // namespace ovrid_gui::friends
