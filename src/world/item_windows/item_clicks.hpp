#pragma once
// Clicks on the inventory panel and the NPC window (shop, boxes, trade, warehouse): a left click
// picks an item up, drops the held item, buys or sells; a right click puts the held item back or
// uses the bag item under the pointer. At most one pick-up, drop or purchase a frame.

#include <optional>

#include "world/gui_state.hpp"
#include "vocab/user_action.hpp"
#include "hand/drop_target.hpp"
#include "world/item_windows/item_slot_layout.hpp"

namespace ovrid_gui::world::item_windows {

// How the frame's input met the two areas "inventory-window" and "npc-window".
struct ItemWindowInput {
  bool primary = false;    // either area was clicked with the primary button
  bool secondary = false;  // or with the secondary button (a long touch counts)
  std::optional<paint::Point> pointer;
  std::optional<paint::Rect> npc_window;  // the NPC window's rect while it is shown
};

// `target` is this frame's drop test of the held item (ignored while nothing is held).
[[nodiscard]] std::optional<vocab::UserAction> handle_item_clicks(const ItemWindowInput& input,
                                                                const ovrid_client::client::ClientState& snapshot,
                                                                world::GuiState& gui, const ItemWindowSlots& slots,
                                                                const hand::DropTarget& target,
                                                                const ovrid_client::data::ItemAttrs& attrs);

}  // namespace ovrid_gui::world::item_windows
