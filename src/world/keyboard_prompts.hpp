#pragma once
// The one list of the prompts and dialogs that take the keyboard while they are open.

#include "world/gui_state.hpp"

namespace ovrid_gui::world {

// Whether one of them is open: the world's keys rest, and Enter is theirs, not the chat line's.
// The exit menu is not among them: it answers Escape through the world's keys.
[[nodiscard]] bool keyboard_prompt_open(const GuiState& gui);

}  // namespace ovrid_gui::world
