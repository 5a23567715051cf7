#pragma once
// The client's events applied to the stay's state, once a frame.

#include "ovrid_client/client/snapshot.hpp"
#include "ovrid_client/data/item_attrs.hpp"
#include "vocab/instant.hpp"
#include "world/gui_state.hpp"

namespace ovrid_gui::app {

// Takes every event waiting on the stay's link; `now` is the frame's instant.
void apply_world_events(world::GuiState& gui, const ovrid_client::client::ClientState& snapshot,
                        const ovrid_client::data::ItemAttrs& item_attrs, vocab::Instant now);

}  // namespace ovrid_gui::app
