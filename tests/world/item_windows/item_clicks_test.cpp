// Clicks on the item windows: pick-ups, drops, purchases and sales, jewels, and right-click uses.

#include <gtest/gtest.h>

#include "world/item_windows/window_fixture.hpp"

namespace ovrid_gui::test {
namespace {

using vocab::UserAction;
using hand::DropTarget;
using world::item_windows::handle_item_clicks;
using world::item_windows::ItemWindowInput;

// Puts items of different kinds in bag slots 20 to 25 and one in the warehouse, and lays the
// warehouse beside the bag. A test that shows another side window takes the warehouse out of the
// layout, as both would lie at SIDE_PANEL.
class ItemClicks : public WithWindows {
 protected:
  ItemClicks() {
    snapshot.inventory[20] = item_of({0, 3}, 20, 7);              // a +7 sword
    snapshot.inventory[21] = item_of({14, 3}, 21);                // a potion
    snapshot.inventory[22] = item_of({12, 15}, 22);               // the chaos jewel
    snapshot.inventory[23] = item_of({14, 13}, 23);               // a jewel of bless
    snapshot.inventory[24] = item_of({15, 0}, 24);                // a wizard's book
    snapshot.inventory[25] = item_of({14, 19}, 25);               // a Square ticket +0
    // The warehouse is optional in the snapshot and has to exist before its items are set.
    snapshot.warehouse.emplace();
    snapshot.warehouse->items = {item_of(hand::test::ONE_BY_ONE, 0)};
    layout.inventory = INVENTORY_PANEL;
    layout.warehouse = SIDE_PANEL;
  }

  // Sends one click with exactly one button, the left when primary is true. The slots are laid out
  // anew from the current snapshot and GUI, so a test may change either between clicks. The drop
  // target is handed in and empty by default; it is not worked out from the pointer.
  std::optional<UserAction> click(bool primary, Point at, const DropTarget& target = {}) {
    ItemWindowInput input;
    input.primary = primary;
    input.secondary = !primary;
    input.pointer = at;
    input.npc_window = gui.npc_window ? std::optional{SIDE_RECT} : std::nullopt;
    const ItemWindowSlots slots = world::item_windows::layout_item_slots(layout, snapshot, gui, attrs);
    return handle_item_clicks(input, snapshot, gui, slots, target, attrs);
  }
  std::optional<UserAction> left(Point at, const DropTarget& target = {}) { return click(true, at, target); }
  std::optional<UserAction> right(Point at) { return click(false, at); }

  ClientState snapshot = with_character(32);
  ItemWindowLayout layout;
};

TEST_F(ItemClicks, PickUpAndPutBack) {
  EXPECT_EQ(left(bag_point(21)), std::nullopt);
  ASSERT_TRUE(gui.hands.hand);
  // The hand holds the source container and slot beside the item, so the right click below can put
  // it back although the pointer is over slot 30, not 21.
  EXPECT_EQ(*gui.hands.hand, (hand::HeldItem{ContainerKind::Inventory, 21, snapshot.inventory[21], {1, 1}}));
  EXPECT_EQ(take_effect(), sounds({"pGetItem.wav"}));

  EXPECT_EQ(right(bag_point(30)), std::nullopt) << "a right click puts it back, sending nothing";
  EXPECT_FALSE(gui.hands.hand);
  EXPECT_EQ(take_effect(), sounds({"pGetItem.wav"}));

  EXPECT_EQ(left(cell_point(SIDE_PANEL, ContainerKind::Warehouse, 0, 0)), std::nullopt);
  EXPECT_EQ(gui.hands.hand->source, ContainerKind::Warehouse);
  // Emptied directly, and the pick-up sound is discarded, so that the next clicks start with no
  // item and no effect.
  gui.hands.hand.reset();
  take_effect();

  EXPECT_EQ(left(bag_point(40)), std::nullopt) << "nothing under the pointer";
  EXPECT_FALSE(gui.hands.hand);
  EXPECT_EQ(click(false, bag_point(40)), std::nullopt);
  EXPECT_EQ(take_effect(), nothing());

  ItemWindowInput neither;
  neither.pointer = bag_point(21);
  EXPECT_EQ(handle_item_clicks(neither, snapshot, gui, {}, {}, attrs), std::nullopt);
  EXPECT_FALSE(gui.hands.hand);
}

TEST_F(ItemClicks, EachWindowsItemsArePickedUpButThePartnersOffer) {
  snapshot.chaos_box = ovrid_client::world::ItemList{item_of({14, 13}, 1)};
  snapshot.trainer_box = ovrid_client::world::ItemList{item_of({13, 31}, 2)};
  snapshot.trade.emplace("对方", 40);
  snapshot.trade->put_own_item(3, item_of({14, 3}, 3));
  snapshot.trade->put_their_item(4, item_of({14, 3}, 4));
  struct Case {
    const char* name;
    ItemWindowLayout windows;
    Point at;
    std::optional<ContainerKind> held;
  };
  ItemWindowLayout warehouse, npc_box, trainer, trade;
  // Each layout gets only its own side window, all at the same place, so a click there can hit no
  // other window's container.
  warehouse.warehouse = npc_box.npc_box = trainer.trainer_box = trade.trade = SIDE_PANEL;
  // In the top row the column equals the slot, so the box item in slot 1 is at column 1, row 0.
  const Case cases[] = {
      {"warehouse", warehouse, cell_point(SIDE_PANEL, ContainerKind::Warehouse, 0, 0), ContainerKind::Warehouse},
      {"NPC box", npc_box, cell_point(SIDE_PANEL, ContainerKind::MixBox, 1, 0), ContainerKind::MixBox},
      {"trainer's box", trainer, cell_point(SIDE_PANEL, ContainerKind::TrainerBox, 2, 0), ContainerKind::TrainerBox},
      {"own offer", trade, cell_point(SIDE_PANEL, ContainerKind::OwnTrade, 3, 0), ContainerKind::OwnTrade},
      {"the partner's offer", trade, cell_point(SIDE_PANEL, ContainerKind::PartnerTrade, 4, 0), std::nullopt},
  };
  for (const Case& c : cases) {
    layout = c.windows;
    layout.inventory = INVENTORY_PANEL;
    // A held item would turn the next left click into a drop.
    gui.hands.hand.reset();
    EXPECT_EQ(left(c.at), std::nullopt) << c.name;
    EXPECT_EQ(gui.hands.hand ? std::optional{gui.hands.hand->source} : std::nullopt, c.held) << c.name;
  }
}

TEST_F(ItemClicks, NoPickUpWhileAMoveOrABoxRequestWaits) {
  // The pending move concerns slot 30, yet slot 21 cannot be picked up either: the block is not
  // tied to the item on its way.
  gui.requests.move_in_flight = hand::PendingMove{{ContainerKind::Inventory, 30, {}, {1, 1}}, ContainerKind::Warehouse, 5};
  EXPECT_EQ(left(bag_point(21)), std::nullopt);
  EXPECT_FALSE(gui.hands.hand);
  gui.requests.move_in_flight.reset();

  snapshot.chaos_box = ovrid_client::world::ItemList{item_of({14, 13}, 0)};
  layout.warehouse.reset();
  layout.npc_box = SIDE_PANEL;
  // A waiting box request is narrower: it locks the box's items and leaves the bag free.
  gui.requests.mix_in_flight = true;
  EXPECT_EQ(left(cell_point(SIDE_PANEL, ContainerKind::MixBox, 0, 0)), std::nullopt);
  EXPECT_FALSE(gui.hands.hand);
  EXPECT_EQ(left(bag_point(21)), std::nullopt) << "a bag item may still be picked up";
  EXPECT_TRUE(gui.hands.hand);
  gui.hands.hand.reset();
  gui.requests.mix_in_flight = false;
  EXPECT_EQ(left(cell_point(SIDE_PANEL, ContainerKind::MixBox, 0, 0)), std::nullopt);
  EXPECT_EQ(gui.hands.hand->source, ContainerKind::MixBox);
}

TEST_F(ItemClicks, BuyingOneAtATime) {
  open_shop(gui, {item_of({14, 3}, 8)});
  layout.warehouse.reset();
  layout.shop = SIDE_PANEL;
  // Column 0 of row 1 is slot 8, with eight columns to a row: 1 × 8 + 0.
  const Point goods = cell_point(SIDE_PANEL, ContainerKind::Shop, 0, 1);
  EXPECT_EQ(left(goods), std::optional<UserAction>(UserAction::Buy{8}));
  // The request keeps its kind and slot; while it is set, the same click buys nothing.
  EXPECT_EQ(gui.requests.shop_in_flight, (pending::ShopInFlight{pending::ShopRequest::Buy, 8}));
  EXPECT_EQ(left(goods), std::nullopt) << "before the first purchase is answered";
  EXPECT_FALSE(gui.hands.hand) << "shop goods are never picked up";
}

TEST_F(ItemClicks, SellingAtOnceOrAfterTheQuestion) {
  open_shop(gui, {});
  layout.warehouse.reset();
  layout.shop = SIDE_PANEL;
  const Point over_shop = cell_point(SIDE_PANEL, ContainerKind::Shop, 3, 3);

  gui.hands.hand = hand::HeldItem{ContainerKind::Inventory, 22, snapshot.inventory[22], {1, 1}};
  EXPECT_EQ(left(over_shop), std::optional<UserAction>(UserAction::Sell{22})) << "the chaos jewel sells at once";
  EXPECT_FALSE(gui.hands.hand);
  EXPECT_EQ(gui.requests.shop_in_flight, (pending::ShopInFlight{pending::ShopRequest::Sell, 22}));

  gui.hands.hand = hand::HeldItem{ContainerKind::Inventory, 20, snapshot.inventory[20], {1, 3}};
  EXPECT_EQ(left(over_shop), std::nullopt) << "while the sale waits";
  EXPECT_TRUE(gui.hands.hand);
  // Clearing the request by hand plays the part of the server's answer; until then the sword stays
  // held.
  gui.requests.shop_in_flight.reset();
  EXPECT_EQ(left(over_shop), std::nullopt) << "a +7 sword asks first";
  EXPECT_FALSE(gui.hands.hand);
  // The question takes the item out of the hand and keeps its slot and the item itself; no sale is
  // requested yet.
  EXPECT_EQ(gui.dialogs.sell_prompt, (npc::SellPrompt{20, snapshot.inventory[20]}));
  EXPECT_FALSE(gui.requests.shop_in_flight);

  gui.hands.hand = hand::HeldItem{ContainerKind::Warehouse, 0, snapshot.warehouse->items[0], {1, 1}};
  EXPECT_EQ(left(over_shop), std::nullopt) << "only bag items are sold";
  EXPECT_FALSE(gui.requests.shop_in_flight);
}

TEST_F(ItemClicks, JewelsOnItems) {
  gui.hands.hand = hand::HeldItem{ContainerKind::Inventory, 23, snapshot.inventory[23], {1, 1}};
  DropTarget refused;
  // A refusal text in the target means the jewel may not be used: the text goes to the log in red
  // and the jewel stays held.
  refused.jewel = hand::JewelTarget{{{}, snapshot.inventory[20], 0, 20}, "祝福宝石只能用于 +6 以下的物品"};
  EXPECT_EQ(left(bag_point(20), refused), std::nullopt);
  EXPECT_EQ(take_effect(), line(red("祝福宝石只能用于 +6 以下的物品")));
  EXPECT_TRUE(gui.hands.hand);

  // This item is not in the snapshot, where slot 20 holds the +7 sword. The name and level 5
  // checked below therefore come from the drop target, not from a look at the slot.
  const ovrid_client::proto::msg::ItemRecord plus_five = item_of(hand::test::ONE_BY_TWO, 20, 5);  // 短剑
  DropTarget ok;
  ok.jewel = hand::JewelTarget{{{}, plus_five, 0, 20}, std::nullopt};
  EXPECT_EQ(left(bag_point(20), ok), std::optional<UserAction>(UserAction::UseItemOn{23, 20}));
  EXPECT_FALSE(gui.hands.hand);
  ASSERT_TRUE(gui.hands.jewel_use);
  EXPECT_EQ(gui.hands.jewel_use->item_name, "短剑");
  EXPECT_EQ(gui.hands.jewel_use->level, 5);
  EXPECT_EQ(gui.hands.jewel_use->jewel_slot, 23);
  EXPECT_EQ(gui.hands.jewel_use->target_slot, 20);

  // The use emptied the hand, so it is filled again; the earlier use is still pending and blocks
  // this one.
  gui.hands.hand = hand::HeldItem{ContainerKind::Inventory, 23, snapshot.inventory[23], {1, 1}};
  EXPECT_EQ(left(bag_point(20), ok), std::nullopt) << "one jewel use at a time";
  EXPECT_TRUE(gui.hands.hand);
  gui.hands.jewel_use.reset();
  ok.jewel->item.item = item_of({15, 15}, 20);
  EXPECT_EQ(left(bag_point(20), ok), std::optional<UserAction>(UserAction::UseItemOn{23, 20}));
  EXPECT_EQ(gui.hands.jewel_use->item_name, "物品") << "an item without a name";
}

TEST_F(ItemClicks, DropsGoThroughTheDropRules) {
  gui.hands.hand = hand::HeldItem{ContainerKind::Inventory, 21, snapshot.inventory[21], {1, 1}};
  DropTarget into_warehouse;
  into_warehouse.fit = hand::Fit::Yes;
  into_warehouse.kind = ContainerKind::Warehouse;
  into_warehouse.slot = 9;
  // The target decides the move, so slot 9 comes from it; the pending move takes over what the
  // hand held.
  EXPECT_EQ(left(cell_point(SIDE_PANEL, ContainerKind::Warehouse, 1, 1), into_warehouse),
            std::optional<UserAction>(UserAction::MoveItem{ContainerKind::Inventory, 21, ContainerKind::Warehouse, 9}));
  EXPECT_TRUE(gui.requests.move_in_flight);
  EXPECT_FALSE(gui.hands.hand);
}

// What a right click does with an empty hand depends on the item: a potion is used, a sword gives
// nothing, a book for other classes gives a red line, and the ticket is checked against the level.
TEST_F(ItemClicks, RightClickUsesBagItems) {
  EXPECT_EQ(right(bag_point(21)), std::optional<UserAction>(UserAction::UseItem{21, snapshot.inventory[21]})) << "a potion";
  EXPECT_EQ(right(bag_point(20)), std::nullopt) << "a sword";
  EXPECT_EQ(right(cell_point(SIDE_PANEL, ContainerKind::Warehouse, 0, 0)), std::nullopt) << "a warehouse item";
  EXPECT_EQ(take_effect(), nothing());

  EXPECT_EQ(right(bag_point(24)), std::nullopt) << "a knight and a wizard's book";
  EXPECT_EQ(take_effect(), line(red("只有魔法师和魔剑士才能学习")));

  // At level 14 the refusal is a dialog answer and no request leaves; at 140 the request goes out.
  snapshot.own_character->level = 14;
  EXPECT_EQ(right(bag_point(25)), std::nullopt);
  EXPECT_EQ(gui.dialogs.event_entry_answer, (npc::EventEntryAnswer{"试炼广场", "等级不够，还不能进入试炼广场"}));
  snapshot.own_character->level = 140;
  EXPECT_EQ(right(bag_point(25)), std::optional<UserAction>(UserAction::AskEventEntry{false, 2}));

  // With an item held, the secondary button puts it back; nothing is sent for the potion under the
  // pointer.
  gui.hands.hand = hand::HeldItem{ContainerKind::Inventory, 20, snapshot.inventory[20], {1, 3}};
  ItemWindowInput both;
  both.primary = both.secondary = true;
  both.pointer = bag_point(21);
  EXPECT_EQ(handle_item_clicks(both, snapshot, gui, {}, {}, attrs), std::nullopt);
  EXPECT_FALSE(gui.hands.hand) << "the secondary button is handled first";
}

}  // namespace
}  // namespace ovrid_gui::test
