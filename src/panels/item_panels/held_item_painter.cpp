/*
 * Paints an item centred on the pointer and, in a separate call, tints the places where it would
 * land. A drop target can carry a grid highlight, a quick slot and a jewel target, and each is
 * tested on its own.
 */
#include "panels/item_panels/held_item_painter.hpp"

#include <algorithm>

#include "panels/item_look.hpp"
#include "panels/panel_painters.hpp"

namespace ovrid_gui::panels::item_panels {

paint::Rect held_item_rect(paint::Point pointer, ovrid_client::data::ItemSize cells) {
  // A side of zero counts as one cell, so the rect is never empty; a width of 2 reaches one cell
  // to each side of the pointer.
  const float width = ITEM_CELL * static_cast<float>(std::max<std::uint8_t>(cells.width, 1));
  const float height = ITEM_CELL * static_cast<float>(std::max<std::uint8_t>(cells.height, 1));
  return {pointer.x - width / 2, pointer.y - height / 2, pointer.x + width / 2, pointer.y + height / 2};
}

void paint_drop_marks(paint::Painter& painter, const hand::DropTarget& target,
                      const std::array<paint::Rect, 3>& quick_slots) {
  if (target.fit != hand::Fit::NoTarget) {
    painter.fill_rect(target.highlight, target.fit == hand::Fit::Yes ? DROP_OK : DROP_REFUSED);
  }
  // A slot past the three rects is skipped instead of read out of range.
  if (target.quick_slot && target.quick_slot->slot < quick_slots.size()) {
    painter.fill_rect(quick_slots[target.quick_slot->slot], target.quick_slot->ok ? DROP_OK : DROP_REFUSED);
  }
  if (target.jewel) painter.fill_rect(target.jewel->item.rect, target.jewel->refusal ? DROP_REFUSED : DROP_OK);
}

void paint_held_item(paint::Painter& painter, const hand::HeldItem& held, paint::Point pointer,
                     const ovrid_client::data::ItemAttrs& attrs) {
  // Wrapping the held item as a placed one lets paint_item() draw it.
  PlacedItem placed;
  placed.rect = held_item_rect(pointer, held.size);
  placed.item = held.item;
  placed.container = static_cast<std::uint8_t>(held.source);
  placed.slot = held.slot;
  paint_item(painter, placed, attrs, item_art_look(held.item));
}

}  // namespace ovrid_gui::panels::item_panels
