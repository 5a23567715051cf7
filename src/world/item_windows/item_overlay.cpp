/*
 * Finds the item under the pointer and turns it into either a drop test or a tooltip, depending on
 * whether the hand is full.
 */
#include "world/item_windows/item_overlay.hpp"

#include "hand/item_layout.hpp"
#include "world/item_windows/drop_held_item.hpp"

namespace ovrid_gui::world::item_windows {

using panels::placed_item_tooltip;

// Includes the partner's offer, which pick_up leaves out: those items get a tooltip but can't be
// taken.
const PlacedItem* item_under(const ItemWindowSlots& slots, paint::Point point) {
  return hand::find_at(
      {slots.inventory, slots.box, slots.warehouse, slots.own_offer, slots.partner_offer, slots.shop}, point);
}

ItemOverlay item_overlay(const hand::DropLayout& layout, const ovrid_client::client::ClientState& snapshot,
                         const world::GuiState& gui, const ItemWindowSlots& slots,
                         std::span<const PlacedItem> quick_slots, const ovrid_client::data::ItemAttrs& attrs) {
  ItemOverlay overlay;
  if (!layout.pointer) return overlay;
  const PlacedItem* under = item_under(slots, *layout.pointer);
  if (gui.hands.hand) {
    // The caller's layout is const, so the box kind is set on a copy.
    hand::DropLayout windows = layout;
    windows.npc_box_kind = npc_box_kind(gui);
    overlay.drop = hand::drop_target(windows, snapshot, *gui.hands.hand, attrs, under);
    return overlay;
  }
  // Reached only with an empty hand, so quick slots give tooltips but never count as the item
  // under a held one.
  if (under == nullptr) under = hand::find_at({quick_slots}, *layout.pointer);
  if (under != nullptr) overlay.tooltip = placed_item_tooltip(snapshot, *under, attrs);
  return overlay;
}

}  // namespace ovrid_gui::world::item_windows
