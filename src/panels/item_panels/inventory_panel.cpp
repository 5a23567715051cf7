/*
 * Paints the inventory from back to front: frame, equipment boxes, bag grid, items, then the zen
 * field. The items bring their own rects, so the caller must have laid them out for the same panel
 * position. The boxes and the bag are offset from the panel's top left corner.
 */
#include "panels/item_panels/inventory_panel.hpp"

#include "hand/equipment.hpp"
#include "hand/item_layout.hpp"
#include "panels/panel_items.hpp"
#include "hand/slot_grid.hpp"

namespace ovrid_gui::panels::item_panels {
namespace {

constexpr paint::Colour BOX_FILL = paint::abgr(0xff322a2c);
constexpr paint::Colour BOX_BORDER = paint::abgr(0xff52464a);

}  // namespace

std::vector<paint::Rect> equipment_boxes(paint::Point panel, ovrid_client::ClassByte class_byte) {
  std::vector<paint::Rect> boxes;
  for (const hand::EquipmentSlot& row : hand::EQUIPMENT_TABLE) {
    // A skipped slot leaves no gap in the result, so a box's index need not be its slot number.
    if (row.slot == hand::HELM_SLOT && hand::wears_no_helm(class_byte)) continue;
    if (const auto rect = hand::equipment_slot_rect(panel, row.slot)) boxes.push_back(rect->inset(2));
  }
  return boxes;
}

void paint_inventory(paint::Painter& painter, const paint::Rect& panel, ovrid_client::ClassByte class_byte,
                     std::span<const PlacedItem> items, std::uint32_t zen, const ovrid_client::data::ItemAttrs& attrs,
                     Pointer pointer) {
  paint_panel_frame(painter, panel, "装备", pointer);
  for (const paint::Rect& box : equipment_boxes({panel.left, panel.top}, class_byte)) {
    painter.fill_rect(box, BOX_FILL);
    painter.stroke_rect(box, {1.0f, BOX_BORDER});
  }
  // The rect returned for the grid is kept because the zen field is placed from it.
  const paint::Rect bag = paint_item_grid(painter, panel.left + hand::INVENTORY_BAG.origin.x,
                                          panel.top + hand::INVENTORY_BAG.origin.y, hand::INVENTORY_BAG.columns, hand::INVENTORY_BAG.rows);
  paint_items(painter, items, attrs);
  paint_zen_field(painter, bag, zen);
}

}  // namespace ovrid_gui::panels::item_panels
