// The warehouse panel: items cut to the 8 x 15 grid, slots past it left out, and the zen buttons.

#include <gtest/gtest.h>

#include "kit/recorded.hpp"
#include "warehouse/warehouse_panel.hpp"

namespace ovrid_gui::warehouse {
namespace {

using paint::Rect;

ovrid_client::proto::msg::ItemRecord at_slot(std::uint8_t slot, std::uint8_t group, std::uint8_t index) {
  ovrid_client::proto::msg::ItemRecord item;
  item.slot = slot;
  item.group = group;
  item.index = index;
  return item;
}

TEST(WarehousePanel, ItemsAreCutToTheGridAndSlotsPastItLeftOut) {
  ovrid_client::data::ItemAttrs attrs;
  attrs.by_code[{0, 5}] = {"长剑", {2, 4}};
  // A slot is row * 8 + column, so 119 is the grid's last cell and 120 the first past it. Slots 7
  // and 104 put a 2 x 4 item at the right edge and two rows above the bottom.
  const std::vector items{at_slot(119, 14, 1), at_slot(120, 14, 1), at_slot(7, 0, 5), at_slot(8 * 13, 0, 5),
                          at_slot(3, 9, 99)};
  const auto laid_out = layout_items({0, 0}, items, attrs);
  // Slot 120 is dropped without leaving a hole, so from here on the results are one index behind
  // the input: laid_out[1] is slot 7.
  ASSERT_EQ(laid_out.size(), 4u);
  EXPECT_EQ(laid_out[0].rect, (Rect{8 + 7 * 28, 38 + 14 * 28, 8 + 8 * 28, 38 + 15 * 28})) << "slot 119: column 7, row 14";
  EXPECT_EQ(laid_out[1].rect.width(), 28) << "a 2 x 4 item in the last column";
  EXPECT_EQ(laid_out[2].rect.height(), 56) << "a 2 x 4 item at row 13";
  EXPECT_EQ(laid_out[3].rect, (Rect{92, 38, 120, 66})) << "an unknown code takes one cell";
  EXPECT_EQ(laid_out[0].container, 1);
}

TEST(WarehousePanel, FrameGridZenAndTheTwoButtons) {
  const Rect panel{0, 0, 240, 540};
  const ZenButtons buttons = zen_buttons(panel);
  EXPECT_EQ(buttons.deposit, (Rect{40, 508, 132, 532}));
  EXPECT_EQ(buttons.withdraw, (Rect{140, 508, 232, 532}));
  ovrid_client::data::ItemAttrs attrs;
  paint::RecordingPainter painter;
  // The pointer sits exactly on the deposit button's top-left corner, which counts as inside.
  paint_panel(painter, panel, {}, 99999999, attrs, paint::Point{40, 508});
  EXPECT_TRUE(test::text_of(painter, "仓库"));
  // The grid's background covers 8 columns and 15 rows of 28 points from (8, 38): 8 + 224 = 232
  // and 38 + 420 = 458.
  EXPECT_TRUE(test::filled(painter, {8, 38, 232, 458}, paint::abgr(0xff100c0c)));
  EXPECT_TRUE(test::filled(painter, buttons.deposit, paint::abgr(0xff52464a))) << "lit under the pointer";
  EXPECT_TRUE(test::filled(painter, buttons.withdraw, paint::abgr(0xff322a2c)));
  EXPECT_EQ(test::text_of(painter, "存钱")->font.size, 14);
  // Zen is grouped by four digits, not three.
  EXPECT_TRUE(test::text_of(painter, "9999,9999"));
}

}  // namespace
}  // namespace ovrid_gui::warehouse
