#pragma once
// What the world frame calls where the parts of other features are still to come: each stands in
// for one entry point by name and does the least the screen needs, so the frame keeps its order
// and the real part slots in at the same call.
//   prompts           the exit menu's four options

#include <optional>

#include "app/gui_state.hpp"
#include "app/user_action.hpp"

namespace ovrid_gui::world::show::stand_in {

[[nodiscard]] std::optional<app::UserAction> show_prompts(app::GuiState& gui);

}  // namespace ovrid_gui::world::show::stand_in
