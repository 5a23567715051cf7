/*
 * Computes the screen rects of items and finds the item or equipment slot under a point. Equipment
 * goes through EQUIPMENT_TABLE and grid items through cell_rect; both end in the same conversion
 * from cells to points. The list builders drop items whose slot gives no rect, so a result can be
 * shorter than its input. No state is kept, so the lists must be built again when a panel moves or
 * its items change.
 */
#include "hand/item_layout.hpp"

#include <algorithm>

#include "hand/equipment.hpp"

namespace ovrid_gui::hand {

namespace {

Rect cells(Point top_left, float width, float height) {
  return {top_left.x, top_left.y, top_left.x + CELL * width, top_left.y + CELL * height};
}

// For the helm row (column 3, row 0, 2 by 2) the rect starts at 8 + 3 * 28 = 92 and 38 from the
// panel's corner and ends at 148 and 94.
Rect table_rect(Point panel, const EquipmentSlot& row) {
  const Point origin = panel + EQUIPMENT_ORIGIN;
  return cells({origin.x + CELL * row.column, origin.y + CELL * row.row}, row.width, row.height);
}

PlacedItem placed(Rect rect, const ItemRecord& item, ContainerKind kind, std::uint8_t slot) {
  return {rect, item, static_cast<std::uint8_t>(kind), slot};
}

void add_in_grid(std::vector<PlacedItem>& laid_out, Point panel, ContainerKind kind, std::uint8_t slot,
                 const ItemRecord& item, const ItemAttrs& attrs) {
  if (auto rect = cell_rect(panel, grid_of(kind), slot, cells_of(attrs, item.code()))) {
    laid_out.push_back(placed(*rect, item, kind, slot));
  }
}

}  // namespace

std::optional<Rect> equipment_slot_rect(Point panel, std::uint8_t slot) {
  // The table is in hit-test order, not slot order, so the row has to be searched for and cannot
  // be indexed by slot.
  const auto row = std::ranges::find(EQUIPMENT_TABLE, slot, &EquipmentSlot::slot);
  if (row == EQUIPMENT_TABLE.end()) return std::nullopt;
  return table_rect(panel, *row);
}

std::optional<EquipmentHit> equipment_slot_at(Point panel, ovrid_client::ClassByte class_byte, Point point) {
  for (const EquipmentSlot& row : EQUIPMENT_TABLE) {
    if (row.slot == HELM_SLOT && wears_no_helm(class_byte)) continue;
    const Rect rect = table_rect(panel, row);
    // Neighbouring rects share an edge. At x = 148 from the panel the helm slot and slot 7 touch,
    // and the helm wins as the earlier row, unless it was skipped above.
    if (rect.contains(point)) return EquipmentHit{row.slot, rect};
  }
  return std::nullopt;
}

std::optional<Rect> cell_rect(Point panel, const SlotGrid& grid, std::uint8_t slot, ItemSize size) {
  const unsigned column = slot % grid.columns;
  const unsigned row = slot / grid.columns;
  // Only the row needs a check, since the modulo keeps the column inside the grid.
  if (row >= grid.rows) return std::nullopt;
  // A size of 0 counts as 1, and the width is cut to what is left of the row: with 8 columns, a
  // 2-wide item in column 7 becomes 1 wide.
  const unsigned width = std::min<unsigned>(std::max<std::uint8_t>(size.width, 1), grid.columns - column);
  const unsigned height = std::min<unsigned>(std::max<std::uint8_t>(size.height, 1), grid.rows - row);
  const Point origin = panel + grid.origin;
  return cells({origin.x + CELL * column, origin.y + CELL * row}, width, height);
}

std::optional<PlacedItem> inventory_slot_rect(Point panel, const ItemAttrs& attrs, std::uint8_t slot,
                                              const ItemRecord& item) {
  // The dereference relies on EQUIPMENT_TABLE having a row for each slot that is_equipment_slot
  // accepts; the table covers 0 to 11.
  if (is_equipment_slot(slot)) return placed(*equipment_slot_rect(panel, slot), item, ContainerKind::Inventory, slot);
  const auto rect = cell_rect(panel, grid_of(ContainerKind::Inventory), position_of(ContainerKind::Inventory, slot),
                              cells_of(attrs, item.code()));
  if (!rect) return std::nullopt;
  return placed(*rect, item, ContainerKind::Inventory, slot);
}

std::vector<PlacedItem> inventory_items(Point panel, const ovrid_client::world::Inventory& inventory,
                                        const ItemAttrs& attrs) {
  std::vector<PlacedItem> items;
  items.reserve(inventory.size());
  for (const auto& [slot, item] : inventory) {
    if (auto laid_out = inventory_slot_rect(panel, attrs, slot, item)) items.push_back(*laid_out);
  }
  return items;
}

std::vector<PlacedItem> grid_items(Point panel, ContainerKind kind, std::span<const ItemRecord> items,
                                   const ItemAttrs& attrs) {
  std::vector<PlacedItem> laid_out;
  laid_out.reserve(items.size());
  for (const ItemRecord& item : items) add_in_grid(laid_out, panel, kind, item.slot, item, attrs);
  return laid_out;
}

// Differs from grid_items in taking the slot from the pair, not from the item's own slot field.
std::vector<PlacedItem> offer_items(Point panel, ContainerKind kind,
                                    std::span<const std::pair<std::uint8_t, ItemRecord>> items,
                                    const ItemAttrs& attrs) {
  std::vector<PlacedItem> laid_out;
  laid_out.reserve(items.size());
  for (const auto& [slot, item] : items) add_in_grid(laid_out, panel, kind, slot, item, attrs);
  return laid_out;
}

// The pointer leads into the caller's list, so it is good only while that list is alive and
// unchanged.
const PlacedItem* find_at(std::initializer_list<std::span<const PlacedItem>> lists, Point point) {
  for (const auto list : lists) {
    for (const PlacedItem& item : list) {
      if (item.rect.contains(point)) return &item;
    }
  }
  return nullptr;
}

}  // namespace ovrid_gui::hand
