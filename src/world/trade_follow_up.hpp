#pragma once
// The stay's side of an open trade, once a frame: the partner's offer as last seen, the panels the
// trade opens and closes, and the partner's walking off.

#include "ovrid_client/client/snapshot.hpp"
#include "vocab/instant.hpp"
#include "world/gui_state.hpp"

namespace ovrid_gui::world {

// Follows the open trade; true when the partner walked away and the caller should cancel.
[[nodiscard]] bool sync_trade(GuiState& gui, const ovrid_client::client::ClientState& snapshot, vocab::Instant now);

}  // namespace ovrid_gui::world
