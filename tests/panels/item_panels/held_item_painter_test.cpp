// The held item centred on the pointer, and the marks of where it would land.

#include <gtest/gtest.h>

#include "kit/recorded.hpp"
#include "panels/item_panels/held_item_painter.hpp"

namespace ovrid_gui::panels::item_panels {


namespace {

using paint::Rect;

// Checks the rectangle an item takes while it hangs on the pointer, then what paint_drop_marks
// fills for a given DropTarget. A target can mark bag cells, a quick slot or a jewel's item, and
// each is painted as one filled rectangle whose colour tells whether the drop is allowed.
TEST(HeldItem, CentredOnThePointerByItsCells) {
  // A cell is 28 points, so 2 × 3 cells make 56 × 84, and half of that lies on each side: 100 - 28
  // = 72 and 100 - 42 = 58.
  EXPECT_EQ(held_item_rect({100, 100}, {2, 3}), (Rect{72, 58, 128, 142}));
  EXPECT_EQ(held_item_rect({100, 100}, {0, 0}), (Rect{86, 86, 114, 114})) << "no cells count as one";
}

TEST(HeldItem, LandingMarksAreGreenWhenAllowedRedWhenNotNoneWithoutTarget) {
  const std::array<Rect, 3> quick{{{0, 0, 10, 10}, {10, 0, 20, 10}, {20, 0, 30, 10}}};
  const Rect cells{50, 50, 106, 134};
  const struct {
    hand::Fit fit;
    std::size_t fills;
  } cases[] = {{hand::Fit::Yes, 1}, {hand::Fit::No, 1}, {hand::Fit::NoTarget, 0}};
  for (const auto& c : cases) {
    hand::DropTarget target;
    target.fit = c.fit;
    // The highlight is set in all three cases, so it is the fit alone that suppresses the mark for
    // NoTarget.
    target.highlight = cells;
    paint::RecordingPainter painter;
    paint_drop_marks(painter, target, quick);
    const auto fills = painter.all<paint::shape::FilledRect>();
    ASSERT_EQ(fills.size(), c.fills);
    if (c.fills) {
      EXPECT_EQ(fills[0].colour, c.fit == hand::Fit::Yes ? DROP_OK : DROP_REFUSED);
    }
  }

  hand::DropTarget over_bar;
  // Slot 1 selects quick[1], and false gives the refused colour.
  over_bar.quick_slot = hand::QuickSlotMark{1, false};
  hand::DropTarget jewel;
  jewel.jewel = hand::JewelTarget{{{200, 200, 228, 228}, {}, 0, 20}, "装备中的物品不能使用宝石"};
  // One painter takes both targets, so the fills come in the order of the two calls.
  paint::RecordingPainter painter;
  paint_drop_marks(painter, over_bar, quick);
  paint_drop_marks(painter, jewel, quick);
  const auto fills = painter.all<paint::shape::FilledRect>();
  ASSERT_EQ(fills.size(), 2u);
  EXPECT_EQ(fills[0], (paint::shape::FilledRect{quick[1], DROP_REFUSED})) << "only potions go on the bar";
  EXPECT_EQ(fills[1], (paint::shape::FilledRect{{200, 200, 228, 228}, DROP_REFUSED})) << "a refused jewel";
}

}  // namespace
}  // namespace ovrid_gui::panels::item_panels
