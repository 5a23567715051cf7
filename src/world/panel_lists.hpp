#pragma once
// Which lists the open guild and friends windows ask the server for, once a frame.

#include "ovrid_client/client/snapshot.hpp"
#include "panels/panel_flags.hpp"
#include "world/gui_state.hpp"

namespace ovrid_gui::world {

// `flags` is how the panels stand now, `last_frame` how they stood in the previous frame.
[[nodiscard]] panels::ListRequests panel_list_requests(SocialWindows& social, const panels::PanelFlags& flags,
                                                       const ovrid_client::client::ClientState& snapshot, const panels::PanelFlags& last_frame);

}  // namespace ovrid_gui::world
