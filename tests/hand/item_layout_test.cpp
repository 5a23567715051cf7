// The inventory panel's geometry, the grid cells of the other containers, and the hit order.

#include <gtest/gtest.h>

#include "hand/item_fixture.hpp"
#include "hand/item_layout.hpp"

namespace ovrid_gui::hand {
namespace {

using namespace test;

// Checks the layout functions against rectangles counted in cells, with one fixed panel corner and
// one shared attribute table. The expected side comes from cells(), which clips nothing, so the
// case tables state each size as it is after clipping. The tests go from single slots to whole
// item lists, and then to finding the item under a point, where list order decides between
// rectangles that touch.
const ItemAttrs ATTRS = test_attrs();
constexpr Point PANEL{100, 50};
// Both origins are offsets from PANEL: the equipment starts at +8, +38 and the bag at +8, +242.
constexpr Point EQUIPMENT{108, 88};
constexpr Point BAG{108, 292};

// Turns a place and size in cells of 28 units into corners: cells(BAG, 7, 0, 1, 2) runs from (304,
// 292) to (332, 348).
Rect cells(Point origin, float column, float row, float width, float height) {
  return {origin.x + 28 * column, origin.y + 28 * row, origin.x + 28 * (column + width),
          origin.y + 28 * (row + height)};
}

TEST(InventoryLayout, SlotRects) {
  struct Case {
    const char* name;
    std::uint8_t slot;
    ItemCode code;
    std::optional<Rect> rect;
  };
  // A bag slot is 12 + 8 * row + column, so slot 60 is row 6, column 0, and a 2x4 item there keeps
  // only 2 rows. An equipment slot keeps its own size whatever it holds: the 1x1 item in slot 8
  // still gets 2x2 cells.
  const Case cases[] = {
      {"right hand", 0, TWO_BY_FOUR, cells(EQUIPMENT, 0, 2, 2, 3)},
      {"pet", 8, ONE_BY_ONE, cells(EQUIPMENT, 0, 0, 2, 2)},
      {"slot 11", 11, ONE_BY_ONE, cells(EQUIPMENT, 5, 5, 1, 1)},
      {"first bag cell", 12, TWO_BY_THREE, cells(BAG, 0, 0, 2, 3)},
      {"column 7 cuts the width", 19, TWO_BY_TWO, cells(BAG, 7, 0, 1, 2)},
      {"last cell cuts both", 75, TWO_BY_TWO, cells(BAG, 7, 7, 1, 1)},
      {"row 6 cuts the height", 60, TWO_BY_FOUR, cells(BAG, 0, 6, 2, 2)},
      {"no cells is one cell", 13, NO_CELLS, cells(BAG, 1, 0, 1, 1)},
      {"past the bag", 76, ONE_BY_ONE, std::nullopt},
  };
  for (const Case& c : cases) {
    const auto placed = inventory_slot_rect(PANEL, ATTRS, c.slot, item_of(c.code, c.slot));
    // A mismatch ends the test here, so once the next line has passed, both optionals hold a
    // rectangle and can be dereferenced.
    ASSERT_EQ(placed.has_value(), c.rect.has_value()) << c.name;
    if (!placed) continue;
    EXPECT_EQ(placed->rect, *c.rect) << c.name;
    EXPECT_EQ(placed->container, 0) << c.name;
    EXPECT_EQ(placed->slot, c.slot) << c.name;
  }
  EXPECT_EQ(equipment_slot_rect(PANEL, 12), std::nullopt);
}

TEST(InventoryLayout, EquipmentHitsInTableOrder) {
  struct Case {
    const char* name;
    std::uint8_t class_byte;
    Point point;
    std::optional<std::uint8_t> slot;
  };
  // Edges count as inside. Slot 8 ends at (56, 56), where slot 9 begins, so the earlier table
  // entry wins that point.
  const Case cases[] = {
      {"the corner shared by slots 8 and 9 is slot 8's", 0, EQUIPMENT + Point{56, 56}, 8},
      {"just inside slot 9", 0, EQUIPMENT + Point{57, 57}, 9},
      {"the helm", 32, EQUIPMENT + Point{100, 20}, 2},
      {"no helm for classes 96 to 127", 100, EQUIPMENT + Point{100, 20}, std::nullopt},
      {"the gap beside the helm", 0, EQUIPMENT + Point{70, 20}, std::nullopt},
      {"boots' far corner", 0, EQUIPMENT + Point{224, 196}, 6},
      {"below the equipment", 0, EQUIPMENT + Point{10, 197}, std::nullopt},
  };
  for (const Case& c : cases) {
    const auto hit = equipment_slot_at(PANEL, c.class_byte, c.point);
    EXPECT_EQ(hit ? std::optional{hit->slot} : std::nullopt, c.slot) << c.name;
  }
}

TEST(GridLayout, CellsOfTheListContainers) {
  const SlotGrid& warehouse = grid_of(ContainerKind::Warehouse);
  const Point origin = PANEL + Point{8, 38};
  EXPECT_EQ(cell_rect(PANEL, warehouse, 119, {1, 1}), cells(origin, 7, 14, 1, 1));
  EXPECT_EQ(cell_rect(PANEL, warehouse, 120, {1, 1}), std::nullopt);
  EXPECT_EQ(cell_rect(PANEL, warehouse, 7, {2, 4}), cells(origin, 7, 0, 1, 4)) << "cut at the last column";
  EXPECT_EQ(cell_rect(PANEL, warehouse, 13 * 8, {2, 4}), cells(origin, 0, 13, 2, 2)) << "cut at the last row";
  EXPECT_EQ(cell_rect(PANEL, grid_of(ContainerKind::TrainerBox), 9, {0, 0}), cells(PANEL + Point{8, 150}, 1, 1, 1, 1));

  // In 8 columns, slot 40 is row 5 and is dropped, while slot 31 is row 3, column 7. The results
  // keep the input order, so the unknown item, third in the box, comes out second.
  const std::vector<ItemRecord> box{item_of(TWO_BY_TWO, 3), item_of(ONE_BY_ONE, 40), item_of(UNKNOWN, 31)};
  const auto laid_out = grid_items(PANEL, ContainerKind::MixBox, box, ATTRS);
  ASSERT_EQ(laid_out.size(), 2u) << "slot 40 lies below the 4 rows";
  EXPECT_EQ(laid_out[0].rect, cells(origin, 3, 0, 2, 2));
  EXPECT_EQ(laid_out[1].rect, cells(origin, 7, 3, 1, 1));
  EXPECT_EQ(laid_out[1].container, 3);
  EXPECT_EQ(laid_out[1].slot, 31);
}

TEST(FindAt, FirstListFirstAndEdgesIncluded) {
  ovrid_client::world::Inventory inventory;
  inventory[12] = item_of(TWO_BY_TWO, 12);
  inventory[80] = item_of(ONE_BY_ONE, 80);
  const auto bag = inventory_items(PANEL, inventory, ATTRS);
  ASSERT_EQ(bag.size(), 1u) << "slot 80 has no place";
  // This cell spans 28 to 56 both ways from BAG and so shares its far corner with the 2x2 item in
  // slot 12. The result points into the lists, so its address tells which list won.
  const std::vector<PlacedItem> other{{cells(BAG, 1, 1, 1, 1), item_of(ONE_BY_ONE), 1, 5}};
  EXPECT_EQ(find_at({bag, other}, BAG + Point{56, 56}), &bag[0]) << "the bottom-right edge, the first list";
  EXPECT_EQ(find_at({other, bag}, BAG + Point{56, 56}), &other[0]);
  EXPECT_EQ(find_at({bag, other}, BAG + Point{56.5f, 56}), nullptr);
}

}  // namespace
}  // namespace ovrid_gui::hand
