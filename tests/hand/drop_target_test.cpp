// Where the held item lands under the pointer and whether it may, over every window; the jewel
// verdict over bag items; the quick bar.

#include <gtest/gtest.h>

#include "hand/drop_target.hpp"
#include "hand/item_fixture.hpp"

namespace ovrid_gui::hand {
namespace {

using namespace test;
using ovrid_client::client::ClientState;

// Shared by all the tests below and never changed.
const ItemAttrs ATTRS = test_attrs();

// The inventory panel at (500, 0): its equipment from (508, 38), its bag from (508, 242). The NPC
// box, trainer, trade and warehouse windows share the rect at (100, 0).
constexpr Rect INVENTORY{500, 0, 740, 500};
constexpr Rect SIDE{100, 0, 340, 500};
// Slots 0 to 11 are equipment and the bag follows row by row, eight cells to a row, so the cell at
// (column, row) is slot 12 + 8 * row + column.
constexpr Point BAG{508, 242};
constexpr Point EQUIPMENT{508, 38};

// Leaves all other windows at their defaults, so only the equipment and the bag can take the item.
DropLayout inventory_only(Point pointer) {
  DropLayout layout;
  layout.inventory = {true, INVENTORY};
  layout.pointer = pointer;
  return layout;
}

// The pointer at the centre of an item of `size` whose top-left cell is (column, row).
Point centre_of(Point origin, int column, int row, ItemSize size) {
  // A cell is 28 pixels wide, so half an item is 14 pixels per cell of its size. A 2 by 3 item on
  // the bag's first cell is centred at (508 + 28, 242 + 42), which is (536, 284).
  return {origin.x + 28.0f * column + 14.0f * size.width, origin.y + 28.0f * row + 14.0f * size.height};
}

// Writes the slot into the item as well, so the held item and its source agree. The size is given
// by the caller and must suit the item.
HeldItem held(ContainerKind source, std::uint8_t slot, ItemSpec spec, ItemSize size = {1, 1}) {
  spec.slot = slot;
  return {source, slot, make_item(spec), size};
}

constexpr std::uint8_t ELF = 64;

// A character whose level and stats are meant to meet any requirement in these tests, so that a
// refusal comes from the rule under test. Cases then lower a stat or change the class.
ClientState strong_character() {
  ClientState snapshot;
  // A new snapshot has no character, so one must be created before its fields are set.
  snapshot.own_character.emplace();
  auto& own = *snapshot.own_character;
  own.class_byte = 32;
  own.level = 400;
  own.strength = own.agility = own.energy = own.command = 2000;
  return snapshot;
}

// The target cell is found by taking half the item's size from the pointer and rounding to the
// nearest cell. An offset of 13 pixels rounds back to the same cell, while 14, half a cell, moves
// on to the next column and slot 13.
TEST(DropTarget, BagCellFromThePointerAndItsEdges) {
  const ClientState snapshot;
  const HeldItem armour = held(ContainerKind::Inventory, 40, {.group = 8, .index = 1}, {2, 3});
  struct Case {
    const char* name;
    Point pointer;
    Fit fit;
    std::uint8_t slot;
  };
  // The bag is eight by eight. A 2 by 3 item at column 6, row 5 ends exactly at both edges, 6 + 2
  // and 5 + 3; one column or row further it sticks out and there is no target at all, not merely a
  // refusal.
  const Case cases[] = {
      {"centred on the top-left block", centre_of(BAG, 0, 0, {2, 3}), Fit::Yes, 12},
      {"a little off still rounds to it", centre_of(BAG, 0, 0, {2, 3}) + Point{13, -13}, Fit::Yes, 12},
      {"half a cell rounds on", centre_of(BAG, 0, 0, {2, 3}) + Point{14, 0}, Fit::Yes, 13},
      {"column 6 of row 5", centre_of(BAG, 6, 5, {2, 3}), Fit::Yes, 12 + 46},
      {"column 7 sticks out", centre_of(BAG, 7, 0, {2, 3}), Fit::NoTarget, 0},
      {"row 6 sticks out", centre_of(BAG, 0, 6, {2, 3}), Fit::NoTarget, 0},
      {"left of the bag", centre_of(BAG, -1, 0, {2, 3}), Fit::NoTarget, 0},
  };
  for (const Case& c : cases) {
    const DropTarget target = drop_target(inventory_only(c.pointer), snapshot, armour, ATTRS, nullptr);
    EXPECT_EQ(target.fit, c.fit) << c.name;
    // Without a target there is no window or slot to compare.
    if (c.fit == Fit::NoTarget) continue;
    EXPECT_EQ(target.kind, ContainerKind::Inventory) << c.name;
    EXPECT_EQ(target.slot, c.slot) << c.name;
  }
  const DropTarget at_start = drop_target(inventory_only(centre_of(BAG, 0, 0, {2, 3})), snapshot, armour, ATTRS, nullptr);
  // The highlight covers the item's whole footprint, 2 * 28 by 3 * 28 pixels, and not just the
  // cell under the pointer.
  EXPECT_EQ(at_start.highlight, (Rect{BAG.x, BAG.y, BAG.x + 56, BAG.y + 84}));
}

TEST(DropTarget, OccupiedCellsAndTheItemsOwnPlace) {
  ClientState snapshot;
  snapshot.inventory[12] = item_of(TWO_BY_TWO, 12);
  snapshot.inventory[30] = item_of(ONE_BY_ONE, 30);  // column 2, row 2
  // The snapshot still lists the helm in slot 12 while it is held, so its old cells must not count
  // as taken. Moved one column right it covers slots 13, 14, 21 and 22, of which 13 and 21 were
  // its own. One row further down it covers 21, 22, 29 and 30, and the potion in 30 blocks it.
  const HeldItem helm = held(ContainerKind::Inventory, 12, {.group = 7, .index = 1}, {2, 2});
  EXPECT_EQ(drop_target(inventory_only(centre_of(BAG, 1, 0, {2, 2})), snapshot, helm, ATTRS, nullptr).fit, Fit::Yes)
      << "over its own old cells";
  EXPECT_EQ(drop_target(inventory_only(centre_of(BAG, 1, 1, {2, 2})), snapshot, helm, ATTRS, nullptr).fit, Fit::No)
      << "over the potion";
}

// Runs the box and trade rules through the pointer lookup. A refused item still yields the window
// and the slot under the pointer, so kind and slot are checked for every row.
TEST(DropTarget, BoxesAndTheTradeOfferTakeWhatTheirRulesAllow) {
  struct Case {
    const char* name;
    ContainerKind window;
    std::uint8_t npc_box_kind;
    HeldItem held;
    Fit fit;
    // Place 0 of the offer is taken in every case, so rows aim at column 2 unless they are about
    // that place.
    std::uint8_t column = 2;
  };
  const Case cases[] = {
      {"+4 sword into the strengthening box", ContainerKind::MixBox, 1,
       held(ContainerKind::Inventory, 20, {.group = 0, .index = 3, .level = 4}), Fit::Yes},
      {"+3 sword into the strengthening box", ContainerKind::MixBox, 1,
       held(ContainerKind::Inventory, 20, {.group = 0, .index = 3, .level = 3}), Fit::No},
      {"gemstone into the refinery", ContainerKind::MixBox, 0, held(ContainerKind::Inventory, 20, {.group = 14, .index = 41}),
       Fit::Yes},
      {"gemstone into the strengthening box", ContainerKind::MixBox, 1,
       held(ContainerKind::Inventory, 20, {.group = 14, .index = 41}), Fit::No},
      {"gemstone into the restore box", ContainerKind::MixBox, 2,
       held(ContainerKind::Inventory, 20, {.group = 14, .index = 41}), Fit::No},
      {"gemstone into the goblin's box", ContainerKind::MixBox, GOBLIN_BOX,
       held(ContainerKind::Inventory, 20, {.group = 14, .index = 41}), Fit::Yes},
      {"a potion into the trainer's box", ContainerKind::TrainerBox, GOBLIN_BOX,
       held(ContainerKind::Inventory, 20, {.group = 14, .index = 1}), Fit::No},
      {"a jewel into the trainer's box", ContainerKind::TrainerBox, GOBLIN_BOX,
       held(ContainerKind::Inventory, 20, {.group = 14, .index = 14}), Fit::Yes},
      {"+9 into the trade", ContainerKind::OwnTrade, GOBLIN_BOX,
       held(ContainerKind::Inventory, 20, {.group = 0, .level = 9}), Fit::Yes},
      {"+10 into the trade", ContainerKind::OwnTrade, GOBLIN_BOX,
       held(ContainerKind::Inventory, 20, {.group = 0, .level = 10}), Fit::No},
      {"an offered item onto another place of the offer", ContainerKind::OwnTrade, GOBLIN_BOX,
       held(ContainerKind::OwnTrade, 0, {.group = 14, .index = 1}), Fit::No},
      {"an offered item back onto its own place", ContainerKind::OwnTrade, GOBLIN_BOX,
       held(ContainerKind::OwnTrade, 0, {.group = 14, .index = 1}), Fit::Yes, 0},
      {"onto the offered item", ContainerKind::OwnTrade, GOBLIN_BOX,
       held(ContainerKind::Inventory, 20, {.group = 0}), Fit::No, 0},
      {"anything into the warehouse", ContainerKind::Warehouse, GOBLIN_BOX,
       held(ContainerKind::Inventory, 20, {.group = 14, .index = 1}), Fit::Yes},
  };
  for (const Case& c : cases) {
    ClientState snapshot;
    snapshot.trade.emplace("对方", 30);
    // The item that the rows with column 0 meet: one puts it back on its own place, the other
    // tries to put a different item on top.
    snapshot.trade->put_own_item(0, item_of(ONE_BY_ONE, 0));
    DropLayout layout;
    // Each window has its own grid offset inside the shared rectangle. The pointer stays in row 0,
    // so the expected slot equals the column.
    layout.pointer = centre_of(Point{SIDE.left, SIDE.top} + grid_of(c.window).origin, c.column, 0, c.held.size);
    // The conditional after this line yields a reference to one of the four windows, so that
    // window alone is made present.
    layout.npc_box_kind = c.npc_box_kind;
    (c.window == ContainerKind::MixBox       ? layout.npc_box
     : c.window == ContainerKind::TrainerBox ? layout.trainer
     : c.window == ContainerKind::OwnTrade   ? layout.trade
                                             : layout.warehouse) = {true, SIDE};
    const DropTarget target = drop_target(layout, snapshot, c.held, ATTRS, nullptr);
    EXPECT_EQ(target.fit, c.fit) << c.name;
    EXPECT_EQ(target.kind, c.window) << c.name;
    EXPECT_EQ(target.slot, c.column) << c.name;
  }
}

// Three windows lie on the same rectangle and are switched off one by one, which shows the order:
// inventory, then trade, then warehouse.
TEST(DropTarget, TheFirstAreaInOrderDecides) {
  DropLayout layout;
  layout.inventory = {true, SIDE};
  layout.warehouse = {true, SIDE};
  layout.trade = {true, SIDE};
  // The centre of the first bag cell, were the inventory at this rectangle; the grids of the other
  // two windows must reach this point as well.
  layout.pointer = centre_of(Point{SIDE.left, SIDE.top} + Point{8, 242}, 0, 0, {1, 1});
  const HeldItem potion = held(ContainerKind::Warehouse, 4, {.group = 14, .index = 1});
  EXPECT_EQ(drop_target(layout, ClientState{}, potion, ATTRS, nullptr).kind, ContainerKind::Inventory);
  layout.inventory.present = false;
  EXPECT_EQ(drop_target(layout, ClientState{}, potion, ATTRS, nullptr).kind, ContainerKind::OwnTrade);
  layout.trade.present = false;
  const DropTarget in_warehouse = drop_target(layout, ClientState{}, potion, ATTRS, nullptr);
  EXPECT_EQ(in_warehouse.kind, ContainerKind::Warehouse);
  // The same point falls in column 0 of row 7 in the warehouse grid, eight cells to a row, so the
  // slot is 56.
  EXPECT_EQ(in_warehouse.slot, 7 * 8);
  // Without a pointer nothing can be hit, though the warehouse is still present.
  layout.pointer.reset();
  EXPECT_EQ(drop_target(layout, ClientState{}, potion, ATTRS, nullptr).fit, Fit::NoTarget);
}

TEST(DropTarget, EquipmentSlots) {
  // These points are offsets from the equipment area's corner, each inside the slot it is named
  // for: right hand 0, left hand 1, helm 2 and armour 3.
  const Point right_hand = EQUIPMENT + Point{28, 98};
  const Point left_hand = EQUIPMENT + Point{196, 98};
  const Point armour = EQUIPMENT + Point{112, 98};
  const Point helm = EQUIPMENT + Point{112, 28};
  struct Case {
    const char* name;
    HeldItem held;
    Point pointer;
    Fit fit;
    std::uint8_t slot;
    // The elf is the default because most bow rows need a class that can use one; rows that need
    // another class set it.
    std::uint8_t class_byte = ELF;
    // Puts another bow into slot 1 before the drop.
    bool occupied_left = false;
    // Sets strength and agility to 1, too little for the sword.
    bool weak = false;
  };
  // Putting an item back on the slot it came from is accepted before occupancy and stats are
  // considered, so that row passes with both flags set. Class 96 has no helm slot, so the same
  // pointer finds no target instead of a refusal. A sword may be worn straight from the warehouse
  // but not from the trade offer.
  const Case cases[] = {
      {"a bow on the right hand", held(ContainerKind::Inventory, 20, {.group = 4, .index = 1}), right_hand, Fit::No, 0},
      {"a bow on the left hand", held(ContainerKind::Inventory, 20, {.group = 4, .index = 1}), left_hand, Fit::Yes, 1},
      {"a bow on a taken left hand", held(ContainerKind::Inventory, 20, {.group = 4, .index = 1}), left_hand, Fit::No, 1,
       32, true},
      {"arrows on the left hand", held(ContainerKind::Inventory, 20, {.group = 4, .index = 15}), left_hand, Fit::No, 1},
      {"a helm on the armour slot", held(ContainerKind::Inventory, 20, {.group = 7, .index = 1}), armour, Fit::No, 3},
      {"a helm on the helm slot", held(ContainerKind::Inventory, 20, {.group = 7, .index = 1}), helm, Fit::Yes, 2, 32},
      {"no helm slot for class 96: the bag's grid is not there either", held(ContainerKind::Inventory, 20,
                                                                                 {.group = 7, .index = 1}),
       helm, Fit::NoTarget, 0, 96},
      {"a sword from the trade offer", held(ContainerKind::OwnTrade, 0, {.group = 0, .index = 3}), right_hand, Fit::No,
       0},
      {"a sword from the warehouse", held(ContainerKind::Warehouse, 0, {.group = 0, .index = 3}), right_hand, Fit::Yes,
       0, 32},
      {"a sword its character cannot wield", held(ContainerKind::Inventory, 20, {.group = 0, .index = 3}), right_hand,
       Fit::No, 0, 32, false, true},
      {"the left-hand item back onto its own slot", held(ContainerKind::Inventory, 1, {.group = 4, .index = 1}),
       left_hand, Fit::Yes, 1, ELF, true, true},
      {"a bow a knight cannot use", held(ContainerKind::Inventory, 20, {.group = 4, .index = 1}), left_hand, Fit::No, 1,
       32},
  };
  for (const Case& c : cases) {
    // Each case gets its own character, so a changed class or stat does not leak into the next
    // row.
    ClientState snapshot = strong_character();
    snapshot.own_character->class_byte = c.class_byte;
    if (c.weak) snapshot.own_character->strength = snapshot.own_character->agility = 1;
    if (c.occupied_left) snapshot.inventory[1] = item_of({4, 2}, 1);
    const DropTarget target = drop_target(inventory_only(c.pointer), snapshot, c.held, ATTRS, nullptr);
    EXPECT_EQ(target.fit, c.fit) << c.name;
    // A refusal still names its slot. In the row without a target the 0 is only a filler.
    if (c.fit != Fit::NoTarget) {
      EXPECT_EQ(target.slot, c.slot) << c.name;
    }
  }
}

// The result has three forms: no jewel entry when the pair is not a jewel on an inventory item, an
// entry without refusal when the jewel may be used, and an entry with the text to show when it may
// not.
TEST(DropTarget, JewelOverABagItem) {
  const ClientState snapshot;
  // The hovered item is handed to drop_target, so its rectangle need not lie under the pointer.
  // Container 0 is the inventory, equipment included, and 1 the warehouse.
  const auto under = [](std::uint8_t container, std::uint8_t slot, ItemSpec spec) {
    return PlacedItem{{0, 0, 28, 28}, make_item(spec), container, slot};
  };
  const HeldItem bless = held(ContainerKind::Inventory, 30, {.group = 14, .index = 13});
  const DropLayout layout = inventory_only(BAG + Point{2, 2});

  // Level 5 is the highest that this jewel takes and level 6, below, the first it refuses.
  const PlacedItem plus_five = under(0, 20, {.group = 0, .level = 5});
  const DropTarget ok = drop_target(layout, snapshot, bless, ATTRS, &plus_five);
  // Stops the test here if there is no entry, since the next lines read through it.
  ASSERT_TRUE(ok.jewel.has_value());
  EXPECT_EQ(ok.jewel->item, plus_five);
  EXPECT_EQ(ok.jewel->refusal, std::nullopt);

  const PlacedItem plus_six = under(0, 20, {.group = 0, .level = 6});
  EXPECT_EQ(drop_target(layout, snapshot, bless, ATTRS, &plus_six).jewel->refusal, "祝福宝石只能用于 +6 以下的物品");
  // Slot 0 of the inventory container is an equipment slot, so the item counts as worn and is
  // refused whatever its level.
  const PlacedItem worn = under(0, 0, {.group = 0});
  EXPECT_EQ(drop_target(layout, snapshot, bless, ATTRS, &worn).jewel->refusal, "装备中的物品不能使用宝石");

  const PlacedItem in_warehouse = under(1, 20, {.group = 0});
  EXPECT_EQ(drop_target(layout, snapshot, bless, ATTRS, &in_warehouse).jewel, std::nullopt);
  // Container and slot match the source of the held jewel, so it is hovering over itself and gives
  // no verdict.
  const PlacedItem itself = under(0, 30, {.group = 14, .index = 13});
  EXPECT_EQ(drop_target(layout, snapshot, bless, ATTRS, &itself).jewel, std::nullopt);
  // The item below would accept the jewel, so the missing verdict comes from the jewel's source:
  // it must be held from the inventory.
  const HeldItem bless_from_warehouse = held(ContainerKind::Warehouse, 30, {.group = 14, .index = 13});
  EXPECT_EQ(drop_target(layout, snapshot, bless_from_warehouse, ATTRS, &plus_five).jewel, std::nullopt);
  const HeldItem potion = held(ContainerKind::Inventory, 30, {.group = 14, .index = 1});
  EXPECT_EQ(drop_target(layout, snapshot, potion, ATTRS, &plus_five).jewel, std::nullopt);
}

// A mark names the slot under the pointer and whether it takes the item, so an unsuitable item
// still gets a mark, with false.
TEST(DropTarget, QuickBarMarksTheSlotUnderThePointer) {
  DropLayout layout;
  layout.quick_bar = {true, {0, 600, 90, 630}};
  layout.quick_slots = {Rect{0, 600, 30, 630}, Rect{30, 600, 60, 630}, Rect{60, 600, 90, 630}};
  // The slots are 30 pixels wide, so x = 45 lies in the second one, index 1.
  layout.pointer = Point{45, 615};
  // The layout is captured by reference, so the inventory added further down counts for the last
  // call.
  const auto mark = [&](const HeldItem& item) { return drop_target(layout, ClientState{}, item, ATTRS, nullptr).quick_slot; };
  EXPECT_EQ(mark(held(ContainerKind::Inventory, 20, {.group = 14, .index = 9})), (QuickSlotMark{1, true}));
  EXPECT_EQ(mark(held(ContainerKind::Inventory, 20, {.group = 14, .index = 13})), (QuickSlotMark{1, false}));
  // The same item that was accepted from the inventory gets no mark at all from the warehouse.
  EXPECT_EQ(mark(held(ContainerKind::Warehouse, 20, {.group = 14, .index = 9})), std::nullopt);
  // This rectangle reaches down over the bar and covers the pointer at (45, 615), and a window on
  // top takes precedence over the bar.
  layout.inventory = {true, {0, 0, 100, 700}};
  EXPECT_EQ(mark(held(ContainerKind::Inventory, 20, {.group = 14, .index = 9})), std::nullopt) << "over a window";
}

}  // namespace
}  // namespace ovrid_gui::hand
