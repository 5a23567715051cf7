#pragma once
// What a click over a window does with the held item: put it back, ask the server to move it (the
// item then shows at its target until the answer), or keep it on the pointer, with a red line in
// the log that says why when there is one.

#include <optional>

#include "world/gui_state.hpp"
#include "vocab/user_action.hpp"
#include "hand/drop_target.hpp"

namespace ovrid_gui::world::item_windows {

[[nodiscard]] std::optional<vocab::UserAction> drop_held_item(const ovrid_client::client::ClientState& snapshot,
                                                            world::GuiState& gui, const hand::DropTarget& target);

// The harmony NPC kind of the open NPC box, or the goblin's box.
[[nodiscard]] std::uint8_t npc_box_kind(const world::GuiState& gui);

}  // namespace ovrid_gui::world::item_windows
