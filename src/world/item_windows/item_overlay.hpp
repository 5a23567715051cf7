#pragma once
// What the item windows show over themselves this frame: while an item is held, where it would
// land and whether it may, with the jewel verdict; while nothing is held, the tooltip of the item
// under the pointer. The painter draws it, and the click rules act on the same drop test.

#include <optional>
#include <span>
#include <vector>

#include "world/gui_state.hpp"
#include "hand/drop_target.hpp"
#include "panels/item_tooltip.hpp"
#include "world/item_windows/item_slot_layout.hpp"

namespace ovrid_gui::world::item_windows {

using hand::PlacedItem;
using panels::TooltipLine;

struct ItemOverlay {
  std::optional<hand::DropTarget> drop;  // while an item is held
  std::vector<TooltipLine> tooltip;      // while nothing is held and the pointer is over an item
};

// `quick_slots` are the Q, W and E slots with their items, looked at after the windows' items.
// The NPC box's kind is taken from the open NPC window, whatever `layout` says.
[[nodiscard]] ItemOverlay item_overlay(const hand::DropLayout& layout, const ovrid_client::client::ClientState& snapshot,
                                       const world::GuiState& gui, const ItemWindowSlots& slots,
                                       std::span<const PlacedItem> quick_slots,
                                       const ovrid_client::data::ItemAttrs& attrs);

// The first laid-out item under the point, over every window's list.
[[nodiscard]] const PlacedItem* item_under(const ItemWindowSlots& slots, paint::Point point);

}  // namespace ovrid_gui::world::item_windows
