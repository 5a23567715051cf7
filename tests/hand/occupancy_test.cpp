// Where items fit: every size on a packed bag against a plain reference, clipping, the held
// item's own cells, and the other containers.

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>

#include "hand/item_fixture.hpp"
#include "hand/occupancy.hpp"

namespace ovrid_gui::hand {
namespace {

using namespace test;
using ovrid_client::client::ClientState;

// Checks placement by comparing the real answers with a drawn bag and with hand-counted cases. A
// drawing is turned into an inventory by bag_of, while reference_fits reads the same drawing
// directly, so the two sides share no placement code. Positions passed to can_place count from 0
// within a container, but inventory slots and the results of find_free_bag_slot start the bag at
// 12. ATTRS must know the size of each drawn item, since the inventory stores only codes.
const ItemAttrs ATTRS = test_attrs();

using Drawing = std::array<const char*, 8>;

// Only these five sizes have an item; at() throws for any other, so a drawing with, say, a 3x1
// block stops the test instead of testing the wrong bag.
ItemCode code_of_size(int width, int height) {
  const std::map<std::pair<int, int>, ItemCode> by_size{
      {{1, 1}, ONE_BY_ONE}, {{1, 2}, ONE_BY_TWO}, {{2, 2}, TWO_BY_TWO}, {{2, 3}, TWO_BY_THREE}, {{2, 4}, TWO_BY_FOUR}};
  return by_size.at({width, height});
}

// Each letter of the drawing is one item: its top-left cell is its slot, its extent its size.
ClientState bag_of(const Drawing& drawing) {
  ClientState snapshot;
  // Grows to the bounding box of each letter, so a letter must fill one whole rectangle and must
  // not be used again elsewhere in the drawing.
  std::map<char, std::array<int, 4>> extent;  // left, top, right, bottom
  for (int row = 0; row < 8; ++row) {
    for (int column = 0; column < 8; ++column) {
      const char c = drawing[row][column];
      if (c == '.') continue;
      // The first cell of a letter starts a box of one cell; try_emplace leaves an existing box
      // alone, and the line below then widens it.
      auto [it, fresh] = extent.try_emplace(c, std::array<int, 4>{column, row, column, row});
      if (!fresh) it->second = {std::min(it->second[0], column), std::min(it->second[1], row),
                                std::max(it->second[2], column), std::max(it->second[3], row)};
    }
  }
  for (const auto& [c, e] : extent) {
    // The top-left cell gives the slot: N in the packed bag starts at row 6, column 4, so it gets
    // 12 + 52 = 64.
    const auto slot = static_cast<std::uint8_t>(FIRST_BAG_SLOT + e[1] * 8 + e[0]);
    // Both ends of the box are cells inside the item, hence the + 1: columns 4 to 5 make a width
    // of 2.
    snapshot.inventory[slot] = item_of(code_of_size(e[2] - e[0] + 1, e[3] - e[1] + 1), slot);
  }
  return snapshot;
}

// Takes a position from 0 to 63. The edge test must come first, as it keeps the loops below within
// the 8x8 drawing.
bool reference_fits(const Drawing& drawing, int position, int width, int height) {
  const int column = position % 8;
  const int row = position / 8;
  if (column + width > 8 || row + height > 8) return false;
  for (int r = row; r < row + height; ++r) {
    for (int c = column; c < column + width; ++c) {
      if (drawing[r][c] != '.') return false;
    }
  }
  return true;
}

// Seven cells are free: 20, 34, 35, 44, 54, 55 and 62. Only 54 and 62 lie one above the other, and
// P at 63 keeps the last hole from being 2x2.
const Drawing PACKED{
    "AABBCDEE",  //
    "AABBCDEE",  //
    "AABB.FFG",  //
    "HHBBIFFG",  //
    "HH..IJJK",  //
    "LLMM.JJK",  //
    "LLMMNN..",  //
    "LLOQNN.P",  //
};

TEST(Occupancy, EverySizeAtEveryPositionOfAPackedBagAsTheReferenceSays) {
  const ClientState snapshot = bag_of(PACKED);
  const std::array<ItemSize, 5> sizes{{{1, 1}, {1, 2}, {2, 2}, {2, 3}, {2, 4}}};
  for (const ItemSize size : sizes) {
    std::optional<std::uint8_t> first;
    for (int position = 0; position < 64; ++position) {
      const bool fits = reference_fits(PACKED, position, size.width, size.height);
      // Positions run row by row, so the first that fits is the lowest slot, which is what the
      // search must return; it stays empty for a size that fits nowhere.
      if (fits && !first) first = static_cast<std::uint8_t>(FIRST_BAG_SLOT + position);
      EXPECT_EQ(can_place(snapshot, ContainerKind::Inventory, ATTRS, nullptr, static_cast<std::uint8_t>(position),
                          size.width, size.height),
                fits)
          << int{size.width} << "x" << int{size.height} << " at " << position;
    }
    EXPECT_EQ(find_free_bag_slot(snapshot.inventory, size.width, size.height, ATTRS), first)
        << int{size.width} << "x" << int{size.height};
  }
  // The drawing's holes, as the first fits name them.
  EXPECT_EQ(find_free_bag_slot(snapshot.inventory, 1, 1, ATTRS), std::optional<std::uint8_t>{12 + 20});
  EXPECT_EQ(find_free_bag_slot(snapshot.inventory, 1, 2, ATTRS), std::optional<std::uint8_t>{12 + 54});
  EXPECT_EQ(find_free_bag_slot(snapshot.inventory, 2, 2, ATTRS), std::nullopt);
}

TEST(Occupancy, EdgesClippingAndCellCounts) {
  struct Case {
    const char* name;
    std::vector<std::pair<ItemCode, std::uint8_t>> bag;  // code, slot
    std::uint8_t position, width, height;
    bool fits;
  };
  // Clipping matters on the side of the stored items: a 1x2 in slot 70 is at position 58 in the
  // last row, and its second cell must vanish, not turn up at position 2. A 2x2 in slot 19 is at
  // position 7, and its right column must not spill into position 8. A probe is never clipped; it
  // has to fit whole, so a 2x3 at 48 fails because rows 6 to 8 are needed. The 8x8 probe shows
  // that slot 76 takes no cell at all.
  const Case cases[] = {
      {"2x3 at column 7 sticks out", {}, 7, 2, 3, false},
      {"2x3 at column 6 fits", {}, 6, 2, 3, true},
      {"2x3 reaching below the last row", {}, 48, 2, 3, false},
      {"an item in the last row is clipped, not wrapped", {{ONE_BY_TWO, 70}}, 2, 1, 1, true},
      {"its cell in the last row is taken", {{ONE_BY_TWO, 70}}, 58, 1, 1, false},
      {"an item at the right edge does not wrap to the next row", {{TWO_BY_TWO, 19}}, 8, 1, 1, true},
      {"its own cell", {{TWO_BY_TWO, 19}}, 7, 1, 1, false},
      {"a size of 0 x 0 covers one cell", {{NO_CELLS, 12}}, 1, 1, 1, true},
      {"and that cell is taken", {{NO_CELLS, 12}}, 0, 1, 1, false},
      {"an unknown code covers one cell", {{UNKNOWN, 12}}, 8, 1, 1, true},
      {"a probe of 0 x 0 is one cell", {{ONE_BY_ONE, 13}}, 0, 0, 0, true},
      {"equipment takes no bag cell", {{TWO_BY_FOUR, 0}}, 0, 2, 4, true},
      {"a slot past the bag is ignored", {{TWO_BY_TWO, 76}}, 0, 8, 8, true},
  };
  for (const Case& c : cases) {
    ClientState snapshot;
    for (const auto& [code, slot] : c.bag) snapshot.inventory[slot] = item_of(code, slot);
    EXPECT_EQ(can_place(snapshot, ContainerKind::Inventory, ATTRS, nullptr, c.position, c.width, c.height), c.fits)
        << c.name;
  }
}

TEST(Occupancy, TheHeldItemsOwnCellsAreFreeOnlyInItsOwnContainer) {
  // The held item stays listed in its container, as in the snapshot here, so can_place has to be
  // told which cells to overlook.
  ClientState snapshot;
  snapshot.inventory[12] = item_of(TWO_BY_TWO, 12);
  snapshot.inventory[14] = item_of(TWO_BY_TWO, 14);
  snapshot.warehouse.emplace();
  // Warehouse slots start at 0, so these two items cover the same cells as the two in the bag.
  snapshot.warehouse->items = {item_of(TWO_BY_TWO, 0), item_of(TWO_BY_TWO, 2)};
  snapshot.trade.emplace("对方", 50);
  snapshot.trade->put_own_item(0, item_of(TWO_BY_TWO, 0));

  const HeldItem from_bag{ContainerKind::Inventory, 12, item_of(TWO_BY_TWO, 12), {2, 2}};
  const HeldItem from_warehouse{ContainerKind::Warehouse, 0, item_of(TWO_BY_TWO, 0), {2, 2}};
  const HeldItem from_trade{ContainerKind::OwnTrade, 0, item_of(TWO_BY_TWO, 0), {2, 2}};
  // Has the slot number of the first bag item but another container, so matching by slot alone
  // would wrongly free that item's cells.
  const HeldItem from_warehouse_slot_12{ContainerKind::Warehouse, 12, item_of(TWO_BY_TWO, 12), {2, 2}};
  struct Case {
    const char* name;
    ContainerKind kind;
    const HeldItem* held;
    std::uint8_t position;
    bool fits;
  };
  // The held bag item covers 0, 1, 8 and 9. Moved to 8 it needs 8, 9, 16 and 17, which are its own
  // or empty; moved to 1 it also needs 2 and 10, which belong to the other item.
  const Case cases[] = {
      {"one cell right over its own old place", ContainerKind::Inventory, &from_bag, 8, true},
      {"onto the other 2x2", ContainerKind::Inventory, &from_bag, 1, false},
      {"another container's slot 12 frees nothing", ContainerKind::Inventory, &from_warehouse_slot_12, 8, false},
      {"nothing held", ContainerKind::Inventory, nullptr, 8, false},
      {"within the warehouse", ContainerKind::Warehouse, &from_warehouse, 8, true},
      {"onto the warehouse's other 2x2", ContainerKind::Warehouse, &from_warehouse, 1, false},
      {"the trade offer frees its own place", ContainerKind::OwnTrade, &from_trade, 0, true},
      {"the trade offer elsewhere", ContainerKind::OwnTrade, &from_trade, 2, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(can_place(snapshot, c.kind, ATTRS, c.held, c.position, 2, 2), c.fits) << c.name;
  }
}

TEST(Occupancy, BoxesAndListsThatAreNotThere) {
  ClientState snapshot;
  // Position 112 is the start of row 14, the last one, so a height of 1 still fits and a height of
  // 2 does not.
  EXPECT_TRUE(can_place(snapshot, ContainerKind::Warehouse, ATTRS, nullptr, 112, 2, 1)) << "no warehouse: empty";
  EXPECT_FALSE(can_place(snapshot, ContainerKind::Warehouse, ATTRS, nullptr, 113, 2, 2)) << "15 rows";
  EXPECT_TRUE(can_place(snapshot, ContainerKind::MixBox, ATTRS, nullptr, 24, 2, 1));
  EXPECT_FALSE(can_place(snapshot, ContainerKind::MixBox, ATTRS, nullptr, 24, 1, 2)) << "4 rows";
  EXPECT_TRUE(can_place(snapshot, ContainerKind::OwnTrade, ATTRS, nullptr, 0, 8, 4)) << "no trade: empty";
  // These two refuse by kind, before any question of room: the snapshot is empty and a single cell
  // is still turned down.
  EXPECT_FALSE(can_place(snapshot, ContainerKind::Shop, ATTRS, nullptr, 0, 1, 1)) << "the shop takes nothing";
  EXPECT_FALSE(can_place(snapshot, ContainerKind::PartnerTrade, ATTRS, nullptr, 0, 1, 1));

  snapshot.chaos_box = {item_of(TWO_BY_THREE, 0)};
  snapshot.trainer_box = {item_of(ONE_BY_ONE, 9)};
  // The 2x3 at 0 covers rows 0 to 2, so 17 (row 2, column 1) is taken and 25, right below it, is
  // free.
  EXPECT_FALSE(can_place(snapshot, ContainerKind::MixBox, ATTRS, nullptr, 17, 1, 1));
  EXPECT_TRUE(can_place(snapshot, ContainerKind::MixBox, ATTRS, nullptr, 25, 1, 1)) << "a 2x3 leaves row 3 free";
  EXPECT_FALSE(can_place(snapshot, ContainerKind::TrainerBox, ATTRS, nullptr, 9, 1, 1));
  EXPECT_TRUE(can_place(snapshot, ContainerKind::TrainerBox, ATTRS, nullptr, 0, 1, 1));
}

TEST(Occupancy, FreeBagSlotInAnEmptyAndAFullBag) {
  ovrid_client::world::Inventory inventory;
  EXPECT_EQ(find_free_bag_slot(inventory, 8, 8, ATTRS), std::optional<std::uint8_t>{12});
  EXPECT_EQ(find_free_bag_slot(inventory, 9, 1, ATTRS), std::nullopt);
  // Puts a 2x2 on each even column of rows 0, 2, 4 and 6: 16 items of 4 cells fill all 64.
  for (std::uint8_t slot = 12; slot < 76; slot += 2) {
    if ((slot - 12) / 8 % 2 == 0) inventory[slot] = item_of(TWO_BY_TWO, slot);
  }
  EXPECT_EQ(find_free_bag_slot(inventory, 1, 1, ATTRS), std::nullopt);
  // Goes below can_place: occupants are given as a position and a size, with no inventory, slot
  // offset or attributes involved.
  EXPECT_TRUE(fits_at(hand::INVENTORY_BAG, std::array<Occupant, 1>{{{63, 1, 1}}}, 62, 1, 1));
  EXPECT_FALSE(fits_at(hand::INVENTORY_BAG, std::array<Occupant, 1>{{{63, 1, 1}}}, 63, 1, 1));
}

}  // namespace
}  // namespace ovrid_gui::hand
