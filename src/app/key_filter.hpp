#pragma once
// Keeps Tab from moving keyboard focus between widgets where the game uses the keyboard itself.

#include <SDL.h>

#include <vector>

namespace ovrid_gui::app {

// Removes every press and release of Tab, keeping the other events in their order.
void remove_tab_keys(std::vector<SDL_Event>& events);

// Tab is kept from the toolkit while a session exists and neither field of the chat input line
// has keyboard focus.
[[nodiscard]] bool filters_tab(bool session_exists, bool chat_input_focused);

}  // namespace ovrid_gui::app
