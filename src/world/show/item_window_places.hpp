#pragma once
// Where the frame's item windows lie: the inventory has its own column, and the one NPC column
// holds the trade window during a trade, else the open NPC window (shop, warehouse, the goblin's
// or a gem house's box, or the trainer's box). The item slots, the drop test and the item clicks
// all read these places, so an item shows, is dropped on and is clicked where it is painted.

#include <optional>

#include "world/gui_state.hpp"
#include "hand/drop_target.hpp"
#include "ovrid_client/client/snapshot.hpp"
#include "world/layout.hpp"
#include "world/item_windows/item_clicks.hpp"
#include "world/item_windows/item_slot_layout.hpp"

namespace ovrid_gui::world::show {

struct ItemWindowPlaces {
  world::item_windows::ItemWindowLayout windows;     // the panels' top-left corners, for the item slots
  hand::DropLayout drop;                // the drop areas; no pointer yet
  std::optional<paint::Rect> npc_area;  // the NPC or trade window, whose clicks are item clicks
};

[[nodiscard]] ItemWindowPlaces item_window_places(const ScreenLayout& layout, const world::GuiState& gui,
                                                  const ovrid_client::client::ClientState& snapshot);

// A click counts for the item windows when it lands on the inventory or the NPC window.
[[nodiscard]] world::item_windows::ItemWindowInput item_window_input(const ItemWindowPlaces& places, paint::Point pointer,
                                                        bool primary, bool secondary);

}  // namespace ovrid_gui::world::show
