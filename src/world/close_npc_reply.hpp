#pragma once
// The close request's answer: what the bag could not take stays in the log.

#include "vocab/action_outcome.hpp"
#include "world/gui_state.hpp"

namespace ovrid_gui::world {

void on(GuiState& gui, const vocab::outcome::CloseNpcWindow& done);

}  // namespace ovrid_gui::world
