// The inventory panel: the equipment boxes inset in their slots (no helm for the family that wears
// none), the bag grid under them, the items in list order and the zen row under the bag.

#include <gtest/gtest.h>

#include "kit/recorded.hpp"
#include "panels/item_panels/inventory_panel.hpp"

namespace ovrid_gui::panels::item_panels {


namespace {

using paint::Rect;

constexpr Rect PANEL{100, 20, 340, 560};

TEST(InventoryPanel, EquipmentBoxesAreInsetTwoPointsInTheirSlots) {
  const auto boxes = equipment_boxes({PANEL.left, PANEL.top}, 32);
  ASSERT_EQ(boxes.size(), 12u);
  EXPECT_EQ(boxes[0], (Rect{110, 60, 162, 112})) << "slot 8 at cell (0, 0), 2 x 2";
  EXPECT_EQ(boxes[10], (Rect{250, 200, 274, 224})) << "slot 11 at cell (5, 5), 1 x 1";
  const auto without_helm = equipment_boxes({PANEL.left, PANEL.top}, 100);
  ASSERT_EQ(without_helm.size(), 11u);
  EXPECT_EQ(std::ranges::find(without_helm, Rect{194, 60, 246, 112}), without_helm.end()) << "no helm box";
}

TEST(InventoryPanel, BagGridItemsAndZenRow) {
  ovrid_client::data::ItemAttrs attrs;
  attrs.by_code[{15, 200}] = {"AB", {1, 1}};
  attrs.by_code[{15, 201}] = {"CD", {1, 1}};
  PlacedItem first, second;
  first.rect = {108, 262, 136, 290};
  first.item.group = 15;  // no picture: a box in the group's colour
  first.item.index = 200;
  second.rect = first.rect;
  second.item.group = 15;
  second.item.index = 201;
  const std::vector items{first, second};

  paint::RecordingPainter painter;
  paint_inventory(painter, PANEL, 32, items, 12345, attrs, std::nullopt);
  EXPECT_TRUE(test::filled(painter, {108, 262, 332, 486}, paint::abgr(0xff100c0c))) << "the bag at panel + (8, 242)";
  EXPECT_TRUE(test::filled(painter, {110, 60, 162, 112}, paint::abgr(0xff322a2c)));
  const auto names = painter.all<paint::shape::Text>();
  const auto at = [&](std::string_view text) {
    return std::ranges::find(names, text, &paint::shape::Text::text) - names.begin();
  };
  EXPECT_LT(at("AB"), at("CD")) << "later items over earlier ones";
  EXPECT_LT(at("CD"), static_cast<long>(names.size()));
  const auto zen = test::text_of(painter, "1,2345");
  ASSERT_TRUE(zen);
  EXPECT_EQ(zen->at.y, 486 + 8 + 11) << "the zen row 8 points under the bag";
  EXPECT_EQ(test::text_of(painter, "装备")->at.x, 220);
}

}  // namespace
}  // namespace ovrid_gui::panels::item_panels
