#pragma once
// The frame's held-item overlay and item clicks in one call: the drop test or the tooltip of the
// item under the pointer, painted over the windows, and then what a click does with them.

#include <optional>
#include <span>

#include "world/gui_state.hpp"
#include "vocab/user_action.hpp"
#include "hand/drop_target.hpp"
#include "paint/painter.hpp"
#include "world/item_windows/item_clicks.hpp"
#include "world/item_windows/item_slot_layout.hpp"

namespace ovrid_gui::world::item_windows {

struct ItemOverlayFrame {
  std::optional<vocab::UserAction> action;
  bool grabbing = false;  // an item is on the pointer: the pointer shows the grabbing hand
};

// `painter` is the top layer (over every window); `screen` bounds the tooltip. The drop test is
// made before the click rules run, on the state as the windows were painted.
[[nodiscard]] ItemOverlayFrame show_item_overlay(paint::Painter& painter, const hand::DropLayout& layout,
                                                 const ovrid_client::client::ClientState& snapshot, world::GuiState& gui,
                                                 const ItemWindowSlots& slots, std::span<const PlacedItem> quick_slots,
                                                 const ItemWindowInput& input, const paint::Rect& screen,
                                                 const ovrid_client::data::ItemAttrs& attrs);

}  // namespace ovrid_gui::world::item_windows
