#pragma once
// Every frame, for each shown item window, the items to paint and to hit-test. An item held on the
// pointer, being sold, having a jewel used on it or being moved is gone from its old place; an item
// whose move waits for the server's answer already lies at its target.

#include <optional>
#include <vector>

#include "world/gui_state.hpp"
#include "ovrid_client/data/item_attrs.hpp"
#include "paint/geometry.hpp"
#include "hand/placed_item.hpp"

namespace ovrid_gui::world::item_windows {

using hand::PlacedItem;

// The top-left corner of each shown window's panel; none while it is not shown.
struct ItemWindowLayout {
  std::optional<paint::Point> inventory;
  std::optional<paint::Point> warehouse;
  std::optional<paint::Point> npc_box;
  std::optional<paint::Point> trainer_box;
  std::optional<paint::Point> trade;
  std::optional<paint::Point> shop;
};

struct ItemWindowSlots {
  std::vector<PlacedItem> inventory;
  std::vector<PlacedItem> warehouse;
  std::vector<PlacedItem> box;  // the NPC box, or else the trainer box
  std::vector<PlacedItem> own_offer;
  std::vector<PlacedItem> partner_offer;
  std::vector<PlacedItem> shop;
};

[[nodiscard]] ItemWindowSlots layout_item_slots(const ItemWindowLayout& layout,
                                                const ovrid_client::client::ClientState& snapshot,
                                                const world::GuiState& gui, const ovrid_client::data::ItemAttrs& attrs);

}  // namespace ovrid_gui::world::item_windows
