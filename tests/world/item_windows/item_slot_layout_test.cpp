// The frame's item lists: the shown windows, the hidden places and the pending move's target.

#include <gtest/gtest.h>

#include "world/item_windows/window_fixture.hpp"

namespace ovrid_gui::test {
namespace {

using world::item_windows::layout_item_slots;
using hand::PlacedItem;

// Keeps the order of the list and any duplicates, so the comparisons also check where an entry
// stands, such as a moved item at the end.
std::vector<std::uint8_t> slots_of(const std::vector<PlacedItem>& list) {
  std::vector<std::uint8_t> slots;
  for (const PlacedItem& item : list) slots.push_back(item.slot);
  return slots;
}

// The snapshot holds more than the layout shows: both boxes have items, but only the bag and the
// warehouse have a place at first. Tests open further windows by giving them SIDE_PANEL; the
// windows may share that place because the tests check each list by itself.
class ItemSlotLayout : public WithWindows {
 protected:
  ItemSlotLayout() {
    snapshot.inventory[0] = item_of({0, 3}, 0);
    snapshot.inventory[12] = item_of(hand::test::TWO_BY_TWO, 12);
    snapshot.inventory[20] = item_of(hand::test::ONE_BY_ONE, 20);
    snapshot.inventory[21] = item_of({14, 13}, 21);
    snapshot.warehouse.emplace();
    snapshot.warehouse->items = {item_of(hand::test::ONE_BY_ONE, 0), item_of(hand::test::ONE_BY_ONE, 1)};
    snapshot.chaos_box = ovrid_client::world::ItemList{item_of(hand::test::ONE_BY_ONE, 2)};
    snapshot.trainer_box = ovrid_client::world::ItemList{item_of(hand::test::ONE_BY_ONE, 3)};
    layout.inventory = INVENTORY_PANEL;
    layout.warehouse = SIDE_PANEL;
  }
  ItemWindowSlots laid_out() const { return layout_item_slots(layout, snapshot, gui, attrs); }

  ClientState snapshot = with_character();
  ItemWindowLayout layout;
};

TEST_F(ItemSlotLayout, ShownWindowsOnly) {
  ItemWindowSlots slots = laid_out();
  EXPECT_EQ(slots_of(slots.inventory), (std::vector<std::uint8_t>{0, 12, 20, 21}));
  EXPECT_EQ(slots_of(slots.warehouse), (std::vector<std::uint8_t>{0, 1}));
  // Empty although the snapshot has items in both boxes, since a list needs a placed window and
  // not just its data.
  EXPECT_TRUE(slots.box.empty());
  EXPECT_EQ(slots.inventory[0].rect, (Rect{508, 94, 564, 178})) << "the right hand's slot";
  EXPECT_EQ(slots.warehouse[1].container, 1);

  layout.trainer_box = SIDE_PANEL;
  EXPECT_EQ(laid_out().box.front().container, 4) << "the trainer's box";
  // Both boxes now have a place but share one list, so the container number tells which of them
  // filled it.
  layout.npc_box = SIDE_PANEL;
  EXPECT_EQ(laid_out().box.front().container, 3) << "the NPC box before the trainer's";

  layout.trade = SIDE_PANEL;
  EXPECT_TRUE(laid_out().own_offer.empty() && laid_out().partner_offer.empty()) << "no trade in the snapshot";
  snapshot.trade.emplace("对方", 40);
  snapshot.trade->put_own_item(4, item_of(hand::test::ONE_BY_ONE, 4));
  snapshot.trade->put_their_item(9, item_of(hand::test::ONE_BY_ONE, 9));
  slots = laid_out();
  ASSERT_EQ(slots.own_offer.size(), 1u);
  // Own slot 4 is in row 0, so its top is the top of the own grid at 230.
  EXPECT_EQ(slots.own_offer[0].rect.top, 230 + 0);
  // Partner slot 9 = 8 + 1 is column 1, row 1 of a grid that starts at 108, 58.
  EXPECT_EQ(slots.partner_offer[0].rect, (Rect{108 + 28, 58 + 28, 108 + 56, 58 + 56}));

  layout.shop = SIDE_PANEL;
  EXPECT_TRUE(laid_out().shop.empty()) << "no shop window in the state";
  // The shop's goods come from the open NPC window in the gui and not from the snapshot, so the
  // list needs both that window and a place in the layout.
  open_shop(gui, {item_of(hand::test::ONE_BY_ONE, 17)});
  EXPECT_EQ(slots_of(laid_out().shop), (std::vector<std::uint8_t>{17}));
}

TEST_F(ItemSlotLayout, HeldSoldJewelAndMovedItemsLeaveTheirPlaces) {
  gui.hands.hand = hand::HeldItem{ContainerKind::Inventory, 12, snapshot.inventory[12], {2, 2}};
  EXPECT_EQ(slots_of(laid_out().inventory), (std::vector<std::uint8_t>{0, 20, 21}));
  gui.hands.hand.reset();
  EXPECT_EQ(slots_of(laid_out().inventory), (std::vector<std::uint8_t>{0, 12, 20, 21})) << "back when put down";

  // A place is hidden only if container and slot both match, as slot numbers repeat from one
  // container to the next.
  gui.hands.hand = hand::HeldItem{ContainerKind::Warehouse, 12, {}, {1, 1}};
  EXPECT_EQ(slots_of(laid_out().inventory), (std::vector<std::uint8_t>{0, 12, 20, 21})) << "another container's 12";
  gui.hands.hand.reset();

  // The sale hides slot 20 and the jewel use hides slot 21. The jewel's target, slot 12, stays
  // visible.
  gui.requests.shop_in_flight = pending::ShopInFlight{pending::ShopRequest::Sell, 20};
  gui.hands.jewel_use = hand::JewelUse{.item_name = "头盔", .jewel_slot = 21, .target_slot = 12};
  EXPECT_EQ(slots_of(laid_out().inventory), (std::vector<std::uint8_t>{0, 12}));
  // Slot 20 comes back because the request is no longer a sale; 21 stays hidden, as the jewel use
  // is still set.
  gui.requests.shop_in_flight = pending::ShopInFlight{pending::ShopRequest::Buy, 20};
  EXPECT_EQ(slots_of(laid_out().inventory), (std::vector<std::uint8_t>{0, 12, 20})) << "a purchase hides nothing";
}

// The snapshot stays as it was throughout this test. A pending move takes the item out of its
// source list and adds an entry to the target's list, so both changes vanish with the request.
TEST_F(ItemSlotLayout, APendingMoveShowsAtItsTarget) {
  const hand::HeldItem from_bag{ContainerKind::Inventory, 20, snapshot.inventory[20], {1, 1}};
  gui.requests.move_in_flight = hand::PendingMove{from_bag, ContainerKind::Warehouse, 9};
  ItemWindowSlots slots = laid_out();
  EXPECT_EQ(slots_of(slots.inventory), (std::vector<std::uint8_t>{0, 12, 21}));
  ASSERT_EQ(slots_of(slots.warehouse), (std::vector<std::uint8_t>{0, 1, 9})) << "at the end of its list";
  EXPECT_EQ(slots.warehouse.back().rect, (Rect{108 + 28, 38 + 28, 108 + 56, 38 + 56})) << "column 1, row 1";
  // The entry carries the target slot 9 and the target's rect, while the item itself is passed on
  // as it was picked up.
  EXPECT_EQ(slots.warehouse.back().item, from_bag.item);

  gui.requests.move_in_flight = hand::PendingMove{from_bag, ContainerKind::Inventory, 5};
  // Slots below 12 are equipment with rects of their own: the item is 1 x 1, yet it gets the
  // slot's full 56 x 56.
  EXPECT_EQ(laid_out().inventory.back().rect, (Rect{508 + 0, 38 + 140, 508 + 56, 38 + 196})) << "the gloves' slot";

  const hand::HeldItem from_warehouse{ContainerKind::Warehouse, 1, item_of(hand::test::TWO_BY_TWO, 1), {2, 2}};
  // Slot 74 is 62 cells into the bag, at column 6, row 7, the last row. The 2 x 2 item would reach
  // one row past the grid, so its rect is 28 high and not 56.
  gui.requests.move_in_flight = hand::PendingMove{from_warehouse, ContainerKind::Inventory, 74};
  slots = laid_out();
  EXPECT_EQ(slots_of(slots.warehouse), (std::vector<std::uint8_t>{0}));
  EXPECT_EQ(slots.inventory.back().rect, (Rect{508 + 28 * 6, 242 + 28 * 7, 508 + 28 * 8, 242 + 28 * 8}))
      << "cut to the bag";

  // A shop is no place for a moved item, so no entry is added even with the shop's panel placed.
  gui.requests.move_in_flight = hand::PendingMove{from_bag, ContainerKind::Shop, 3};
  layout.shop = SIDE_PANEL;
  slots = laid_out();
  EXPECT_EQ(slots_of(slots.inventory), (std::vector<std::uint8_t>{0, 12, 21})) << "only hidden at its source";
  EXPECT_TRUE(slots.shop.empty());

  gui.requests.move_in_flight = hand::PendingMove{from_bag, ContainerKind::MixBox, 3};
  EXPECT_TRUE(laid_out().box.empty()) << "the box is not shown";
}

}  // namespace
}  // namespace ovrid_gui::test
