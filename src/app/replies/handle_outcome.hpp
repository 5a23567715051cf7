#pragma once
// An outcome's effect on the interface state, in a unit of its own: finding the handlers reads every
// owner feature's replies, which the routing does not need to see.

#include "vocab/action_outcome.hpp"
#include "world/gui_state.hpp"

namespace ovrid_gui::app::reply {

void handle_outcome(world::GuiState& gui, const vocab::ActionOutcome& outcome);

}  // namespace ovrid_gui::app::reply
