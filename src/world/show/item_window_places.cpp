/*
 * Turns the frame's panel layout into the places that item slots, drops and item clicks share.
 * item_window_places fills the record from the layout, the interface state and the snapshot, and
 * item_window_input then tests the pointer against that same record, so the places must be built
 * first. Neither function keeps state between calls.
 */
#include "world/show/item_window_places.hpp"

#include "world/item_windows/drop_held_item.hpp"

namespace ovrid_gui::world::show {

ItemWindowPlaces item_window_places(const ScreenLayout& layout, const world::GuiState& gui,
                                    const ovrid_client::client::ClientState& snapshot) {
  ItemWindowPlaces places;
  const auto corner = [](const paint::Rect& r) { return paint::Point{r.left, r.top}; };
  if (layout.inventory.open) {
    places.windows.inventory = corner(layout.inventory.rect);
    places.drop.inventory = {true, layout.inventory.rect};
  }
  if (!layout.npc_window.open) return places;
  const paint::Rect& rect = layout.npc_window.rect;
  places.npc_area = rect;
  // A started trade takes the column before any NPC window is looked at, and its drop area counts
  // as present only once the snapshot holds a trade.
  if (gui.trade.trade_started) {
    places.windows.trade = corner(rect);
    places.drop.trade = {snapshot.trade.has_value(), rect};
    return places;
  }
  const npc::OpenNpcWindows open = npc::open_npc_windows(gui.npc_window);
  if (open.shop) places.windows.shop = corner(rect);
  if (open.warehouse) {
    places.windows.warehouse = corner(rect);
    places.drop.warehouse = {true, rect};
  }
  if (open.mix_box) {
    places.windows.npc_box = corner(rect);
    places.drop.npc_box = {true, rect};
    places.drop.npc_box_kind = world::item_windows::npc_box_kind(gui);
  }
  if (open.trainer) {
    places.windows.trainer_box = corner(rect);
    places.drop.trainer = {true, rect};
  }
  return places;
}

world::item_windows::ItemWindowInput item_window_input(const ItemWindowPlaces& places, paint::Point pointer,
                                          bool primary, bool secondary) {
  world::item_windows::ItemWindowInput input;
  input.pointer = pointer;
  input.npc_window = places.npc_area;
  const bool on_inventory = places.drop.inventory.present && places.drop.inventory.rect.contains(pointer);
  const bool on_npc_window = places.npc_area && places.npc_area->contains(pointer);
  // The pointer is passed on wherever it is, but a click outside both rectangles is not: primary
  // and secondary then keep their defaults.
  if (on_inventory || on_npc_window) {
    input.primary = primary;
    input.secondary = secondary;
  }
  return input;
}

}  // namespace ovrid_gui::world::show
