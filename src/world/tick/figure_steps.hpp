#pragma once
// Stand-in for the figures' animation and the own walk cycle: until they exist, every figure in
// view and the own character stand on their tiles, so the view has a camera point.

#include "app/gui_state.hpp"
#include "ovrid_client/client/snapshot.hpp"

namespace ovrid_gui::world::stand_in {

void step_figures(app::WorldEffects& effects, const ovrid_client::client::ClientState& snapshot, float dt);

}  // namespace ovrid_gui::world::stand_in
