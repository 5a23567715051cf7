#pragma once
// Where items lie on the screen: the equipment slots and the bag of the inventory panel, and the
// cells of the other containers' grids. Geometry is in logical points; cells are 28 points.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "hand/containers.hpp"
#include "ovrid_client/class_byte.hpp"
#include "ovrid_client/world/inventory.hpp"
#include "paint/geometry.hpp"
#include "hand/placed_item.hpp"

namespace ovrid_gui::hand {

using paint::Point;
using paint::Rect;

inline constexpr float CELL = 28.0f;
// The equipment slots' cells count from here, relative to the panel's top-left corner.
inline constexpr Point EQUIPMENT_ORIGIN{8, 38};

// The slot's full rect from the equipment table; none above slot 11.
[[nodiscard]] std::optional<Rect> equipment_slot_rect(Point panel, std::uint8_t slot);

struct EquipmentHit {
  std::uint8_t slot = 0;
  Rect rect;
  friend bool operator==(const EquipmentHit&, const EquipmentHit&) = default;
};
// The first slot of the table, in table order, whose rect holds the point (edges included); the
// helm slot is skipped for a family that wears none.
[[nodiscard]] std::optional<EquipmentHit> equipment_slot_at(Point panel, ovrid_client::ClassByte class_byte,
                                                            Point point);

// The rect an item of `size` cells at `slot` takes in a container's grid: column slot mod
// columns, row slot div columns, cut at the grid's right and bottom edges; none below the last row.
[[nodiscard]] std::optional<Rect> cell_rect(Point panel, const SlotGrid& grid, std::uint8_t slot, ItemSize size);

// An inventory item laid out: equipment at its slot's rect, bag items in the bag (cut to it); none
// for a slot past the bag.
[[nodiscard]] std::optional<PlacedItem> inventory_slot_rect(Point panel, const ItemAttrs& attrs, std::uint8_t slot,
                                                            const ItemRecord& item);

// The inventory's items in slot order.
[[nodiscard]] std::vector<PlacedItem> inventory_items(Point panel, const ovrid_client::world::Inventory& inventory,
                                                      const ItemAttrs& attrs);

// A list container's items in list order, laid out in its grid and tagged with its kind; items
// whose row lies below the grid are left out.
[[nodiscard]] std::vector<PlacedItem> grid_items(Point panel, ContainerKind kind, std::span<const ItemRecord> items,
                                                 const ItemAttrs& attrs);
[[nodiscard]] std::vector<PlacedItem> offer_items(Point panel, ContainerKind kind,
                                                  std::span<const std::pair<std::uint8_t, ItemRecord>> items,
                                                  const ItemAttrs& attrs);

// The first item, over the lists in order, whose rect holds the point (edges included).
[[nodiscard]] const PlacedItem* find_at(std::initializer_list<std::span<const PlacedItem>> lists, Point point);

}  // namespace ovrid_gui::hand
