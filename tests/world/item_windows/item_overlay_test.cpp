// What the item windows show over themselves: the tooltip of the item under the pointer while
// nothing is held, the drop test while something is.

#include <gtest/gtest.h>

#include "world/item_windows/window_fixture.hpp"
#include "world/item_windows/item_overlay.hpp"

namespace ovrid_gui::test {
namespace {

using world::item_windows::item_overlay;
using world::item_windows::ItemOverlay;
using hand::PlacedItem;
using panels::TooltipLine;

// Checks the overlay as a value, without a painter or clicks: each test puts the gui and snapshot
// in a state, moves the pointer with at() and reads the tooltip or drop result. The bag and the
// NPC box are both placed, and the same two panels are entered in the drop layout, so the slots
// and the drop test agree on where the cells are.
class ItemOverlayTest : public WithWindows {
 protected:
  ItemOverlayTest() {
    snapshot.inventory[20] = item_of(hand::test::TWO_BY_TWO, 20, 4);  // a +4 helm
    snapshot.inventory[30] = item_of({14, 13}, 30);                   // a jewel of bless
    snapshot.chaos_box.emplace();
    layout.inventory = INVENTORY_PANEL;
    layout.npc_box = SIDE_PANEL;
    drop.inventory = {true, INVENTORY_RECT};
    drop.npc_box = {true, SIDE_RECT};
  }

  // Sets the pointer for good, not just for this call, and lays the slots out from the current
  // state, so changes to gui or snapshot between calls take effect.
  ItemOverlay at(Point pointer, std::span<const PlacedItem> quick_slots = {}) {
    drop.pointer = pointer;
    const auto slots = world::item_windows::layout_item_slots(layout, snapshot, gui, attrs);
    return item_overlay(drop, snapshot, gui, slots, quick_slots, attrs);
  }

  // An empty tooltip gives an empty string, so a missing tooltip shows up as a failed comparison.
  // A first entry that is not a text line makes std::get throw.
  static std::string first_line(const ItemOverlay& overlay) {
    if (overlay.tooltip.empty()) return {};
    return std::get<text::TooltipLine>(overlay.tooltip.front()).text;
  }

  ClientState snapshot = with_character(32);
  world::item_windows::ItemWindowLayout layout;
  hand::DropLayout drop;
};

TEST_F(ItemOverlayTest, NothingHeldShowsTheTooltipOfTheItemUnderThePointer) {
  EXPECT_EQ(first_line(at(bag_point(20))), "头盔 +4");
  EXPECT_FALSE(at(bag_point(20)).drop);
  EXPECT_TRUE(at(bag_point(40)).tooltip.empty()) << "over an empty cell";

  // Its rect lies outside both panels, so only the quick slot list can supply this tooltip.
  const PlacedItem quick_potion{{10, 600, 40, 630}, item_of(hand::test::ONE_BY_ONE, 21), 0, 21};
  EXPECT_EQ(first_line(at({20, 610}, {&quick_potion, 1})), "治疗药水") << "a quick slot after the windows";

  snapshot.chaos_box->push_back(item_of(hand::test::ONE_BY_TWO, 0));
  EXPECT_EQ(first_line(at(cell_point(SIDE_PANEL, ContainerKind::MixBox, 0, 0))), "短剑") << "a box item";

  drop.pointer.reset();
  // Laid out by hand because at() would set a pointer again.
  const auto slots = world::item_windows::layout_item_slots(layout, snapshot, gui, attrs);
  EXPECT_TRUE(item_overlay(drop, snapshot, gui, slots, {}, attrs).tooltip.empty()) << "no pointer, no tooltip";
}

TEST_F(ItemOverlayTest, AHeldItemGetsTheDropTestWithTheOpenBoxsOwnRules) {
  gui.hands.hand = hand::HeldItem{ContainerKind::Inventory, 20, snapshot.inventory[20], {2, 2}};
  const Point box_cell{SIDE_PANEL.x + 8 + 28, SIDE_PANEL.y + 38 + 28};  // the 2 × 2 block at the top-left
  drop.npc_box_kind = 0;  // what the windows wrote is overruled by the open window

  ItemOverlay over_goblin = at(box_cell);
  ASSERT_TRUE(over_goblin.drop);
  EXPECT_EQ(over_goblin.drop->fit, hand::Fit::Yes) << "the goblin's box takes anything";
  EXPECT_TRUE(over_goblin.tooltip.empty());

  open_harmony(gui, 0);
  // The pointer and the held helm stay the same from here to the next check; only the kind of the
  // open window turns No into Yes.
  EXPECT_EQ(at(box_cell).drop->fit, hand::Fit::No) << "the refinery takes only gemstones";
  open_harmony(gui, 1);
  EXPECT_EQ(at(box_cell).drop->fit, hand::Fit::Yes) << "a +4 helm for the strengthening";

  gui.hands.hand = hand::HeldItem{ContainerKind::Inventory, 30, snapshot.inventory[30], {1, 1}};
  const ItemOverlay jewel = at(bag_point(20));
  // Both optionals are tested before the next two lines read through them; with a jewel over an
  // item the result names that item and, if it cannot be used, a refusal.
  ASSERT_TRUE(jewel.drop && jewel.drop->jewel);
  EXPECT_EQ(jewel.drop->jewel->item.slot, 20);
  EXPECT_EQ(jewel.drop->jewel->refusal, std::nullopt);
}

}  // namespace
}  // namespace ovrid_gui::test
