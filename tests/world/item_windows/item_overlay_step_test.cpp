// The frame's overlay and clicks in one call: the held item drawn centred on the pointer over its
// landing cells, and a click there sending the move the drop test found; the tooltip while
// nothing is held.

#include <gtest/gtest.h>

#include "paint/recording_painter.hpp"
#include "world/item_windows/window_fixture.hpp"
#include "panels/item_panels/held_item_painter.hpp"
#include "world/item_windows/item_overlay_step.hpp"

namespace ovrid_gui::test {
namespace {

using vocab::UserAction;
using paint::RecordingPainter;
using world::item_windows::ItemWindowInput;
namespace shape = paint::shape;

// Each test runs one or more frames against the same painter, gui and snapshot. What the first
// click leaves in gui.hands is what the second frame draws and drops, so the order of the calls
// matters. The recorded shapes also add up across frames, so a test clears the painter before the
// frame it wants to inspect.
class ItemOverlayStep : public WithWindows {
 protected:
  // Slot 20 lies at column 0, row 1 of the bag and its item covers columns 0 to 1, rows 1 to 3.
  // Slot 40 is the single cell at column 4, row 3, since 40 - 12 = 28 = 3 * 8 + 4.
  ItemOverlayStep() {
    snapshot.inventory[20] = item_of(hand::test::TWO_BY_THREE, 20);
    snapshot.inventory[40] = item_of(hand::test::ONE_BY_ONE, 40);
    layout.inventory = INVENTORY_PANEL;
    drop.inventory = {true, INVENTORY_RECT};
  }

  // The pointer goes into both the drop layout and the input, so the drop test and the click see
  // the same place. The slots are laid out anew on every call, because an item picked up in one
  // frame must be missing from its place in the next.
  world::item_windows::ItemOverlayFrame frame(Point pointer, bool primary) {
    drop.pointer = pointer;
    ItemWindowInput input;
    input.primary = primary;
    input.pointer = pointer;
    const ItemWindowSlots slots = world::item_windows::layout_item_slots(layout, snapshot, gui, attrs);
    return world::item_windows::show_item_overlay(painter, drop, snapshot, gui, slots, {}, input, SCREEN, attrs);
  }

  static constexpr Rect SCREEN{0, 0, 800, 600};
  ClientState snapshot = with_character(32);
  ItemWindowLayout layout;
  hand::DropLayout drop;
  RecordingPainter painter;
};

TEST_F(ItemOverlayStep, AHeldItemLandsWhereItIsDrawnAndTheClickSendsThatMove) {
  EXPECT_FALSE(frame(bag_point(20), true).action) << "the pick-up sends nothing";
  ASSERT_TRUE(gui.hands.hand);
  painter.clear();

  // The 2 x 3 item's centre over the block whose top-left cell is bag position 10 (column 2, row 1).
  const Point pointer{INVENTORY_PANEL.x + 8 + 28 * 3, INVENTORY_PANEL.y + 242 + 28 * 2.5f};
  // The pointer is at 592, 312, so the 56 x 84 item starts at 564, 270. That is column (564 - 508)
  // / 28 = 2 and row (270 - 242) / 28 = 1, which makes slot 12 + 8 + 2 = 22.
  const auto moved = frame(pointer, true);
  EXPECT_TRUE(moved.grabbing);
  const auto fills = painter.all<shape::FilledRect>();
  ASSERT_FALSE(fills.empty());
  EXPECT_EQ(fills.front(), (shape::FilledRect{{pointer.x - 28, pointer.y - 42, pointer.x + 28, pointer.y + 42},
                                              panels::item_panels::DROP_OK}))
      << "the landing cells lie exactly under the item drawn at the pointer";
  // The search starts after the first fill, because the landing cells have the same centre and
  // size and would match too.
  const auto item_box = std::ranges::find_if(std::next(fills.begin()), fills.end(), [&](const shape::FilledRect& fill) {
    return fill.rect.centre() == pointer && fill.rect.width() >= 52 && fill.rect.height() >= 80;
  });
  EXPECT_NE(item_box, fills.end()) << "the held item's box, centred on the pointer in its 56 x 84 rect";
  EXPECT_EQ(moved.action,
            std::optional<UserAction>(UserAction::MoveItem{ContainerKind::Inventory, 20, ContainerKind::Inventory, 22}));
  EXPECT_FALSE(gui.hands.hand);
}

TEST_F(ItemOverlayStep, OverAnotherItemTheCellsAreRedAndTheClickKeepsTheItem) {
  (void)frame(bag_point(20), true);
  painter.clear();
  const Point pointer{INVENTORY_PANEL.x + 8 + 28 * 4, INVENTORY_PANEL.y + 242 + 28 * 4.5f};  // over slot 40
  // The pointer is at 620, 368, so the item would cover columns 3 to 4, rows 3 to 5, and its
  // top-right cell is slot 40.
  const auto refused = frame(pointer, true);
  EXPECT_EQ(painter.all<shape::FilledRect>().front().colour, panels::item_panels::DROP_REFUSED);
  EXPECT_FALSE(refused.action);
  EXPECT_TRUE(gui.hands.hand);
}

TEST_F(ItemOverlayStep, WithNothingHeldTheItemUnderThePointerShowsItsTooltip) {
  const auto shown = frame(bag_point(40), false);
  EXPECT_FALSE(shown.grabbing);
  EXPECT_FALSE(shown.action);
  const auto texts = painter.all<shape::Text>();
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts.front().text, "治疗药水");
  painter.clear();
  (void)frame(bag_point(60), false);
  // Looks at everything recorded, not just texts, so a tooltip frame without text would fail here
  // too.
  EXPECT_TRUE(painter.recorded().empty()) << "an empty cell has no tooltip";
}

}  // namespace
}  // namespace ovrid_gui::test
