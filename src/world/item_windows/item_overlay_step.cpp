/*
 * Runs the overlay in a fixed order: work out the drop test or tooltip, paint it, then let the
 * click change the GUI state.
 */
#include "world/item_windows/item_overlay_step.hpp"

#include "panels/item_panels/held_item_painter.hpp"
#include "world/item_windows/item_overlay.hpp"
#include "panels/tooltip_painter.hpp"

namespace ovrid_gui::world::item_windows {

using panels::item_panels::paint_drop_marks;
using panels::item_panels::paint_held_item;

ItemOverlayFrame show_item_overlay(paint::Painter& painter, const hand::DropLayout& layout,
                                   const ovrid_client::client::ClientState& snapshot, world::GuiState& gui,
                                   const ItemWindowSlots& slots, std::span<const PlacedItem> quick_slots,
                                   const ItemWindowInput& input, const paint::Rect& screen,
                                   const ovrid_client::data::ItemAttrs& attrs) {
  const ItemOverlay overlay = item_overlay(layout, snapshot, gui, slots, quick_slots, attrs);
  ItemOverlayFrame frame;
  if (overlay.drop) paint_drop_marks(painter, *overlay.drop, layout.quick_slots);
  if (gui.hands.hand && layout.pointer) {
    paint_held_item(painter, *gui.hands.hand, *layout.pointer, attrs);
    // Set before the click is handled, so the frame of a pick-up still reports false and the frame
    // of a drop still reports true.
    frame.grabbing = true;
  } else if (layout.pointer) {
    paint_tooltip(painter, *layout.pointer, screen, overlay.tooltip);
  }
  // An empty hand has no drop test; the default target then only fills the argument, as left_click
  // turns to pick_up before reading it.
  frame.action = handle_item_clicks(input, snapshot, gui, slots, overlay.drop.value_or(hand::DropTarget{}), attrs);
  return frame;
}

}  // namespace ovrid_gui::world::item_windows
