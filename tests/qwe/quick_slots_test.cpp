/*
 * Checks which bag stack each of the quick slots Q, W and E (0, 1 and 2) uses, and the count it
 * shows. The tests build a bag with inventory_of and an assignment with assigned, pass both to
 * resolve_slot, and compare the slot, count and item it finds. The remaining tests cover the
 * default item of W, the places of the slots on the screen and the end of the slot range.
 */
#include <gtest/gtest.h>

#include "qwe/quick_slots.hpp"

namespace ovrid_gui::qwe {
namespace {

struct Stack {
  std::uint8_t slot, group, index, level, count;
};

Inventory inventory_of(std::initializer_list<Stack> stacks) {
  Inventory inventory;
  for (const Stack& s : stacks) {
    ItemRecord item;
    item.slot = s.slot;
    item.group = s.group;
    item.index = s.index;
    item.level = s.level;
    // An item has no count of its own: the size of a stack is kept in its durability.
    item.durability = s.count;
    inventory[s.slot] = item;
  }
  return inventory;
}

QweSlots assigned(std::size_t slot, ItemKey key) {
  QweSlots slots{};
  // The flag marks the slot as assigned; slots left at their default fall back to their built-in
  // kinds, if they have them.
  slots[slot] = {true, key};
  return slots;
}

TEST(QuickSlots, ResolveTable) {
  struct Case {
    const char* name;
    QweSlots slots;
    std::size_t slot;
    Inventory inventory;
    std::optional<std::pair<std::uint8_t, std::uint32_t>> expected;  // bag slot, count
  };
  // Q's kinds have an order that beats the bag's: 14/3 in slot 40 wins over 14/1 in slots 13 and
  // 20. For W, slot 15 sets level 0, so slot 16 is skipped and the empty stack adds 1: 3 + 1 = 4.
  const Case cases[] = {
      {"Q takes the first default kind the bag has", {}, 0,
       inventory_of({{20, 14, 1, 0, 1}, {13, 14, 1, 0, 1}, {40, 14, 3, 0, 2}}), std::pair{40, 2}},
      {"W counts only stacks of the first one's level, 0 as 1", {}, 1,
       inventory_of({{15, 14, 6, 0, 3}, {16, 14, 6, 1, 5}, {30, 14, 6, 0, 0}}), std::pair{15, 4}},
      {"an assigned kind missing from the bag has no fall-back", assigned(0, {14, 2, 0}), 0,
       inventory_of({{20, 14, 3, 0, 1}}), std::nullopt},
      {"E unassigned is empty", {}, 2, inventory_of({{20, 14, 3, 0, 1}, {21, 14, 6, 0, 1}}), std::nullopt},
      {"E assigned works as Q and W", assigned(2, {14, 9, 0}), 2, inventory_of({{50, 14, 9, 0, 7}}), std::pair{50, 7}},
      {"assignment matches the level byte", assigned(1, {14, 9, 1}), 1, inventory_of({{50, 14, 9, 0, 7}}), std::nullopt},
      {"equipment slots never count", {}, 0, inventory_of({{3, 14, 3, 0, 1}, {11, 14, 2, 0, 1}}), std::nullopt},
      {"an empty bag gives none", {}, 1, {}, std::nullopt},
  };
  for (const Case& c : cases) {
    const auto found = resolve_slot(c.slots, c.slot, c.inventory);
    if (!c.expected) {
      EXPECT_EQ(found, std::nullopt) << c.name;
      continue;
    }
    ASSERT_TRUE(found) << c.name;
    EXPECT_EQ(found->slot, c.expected->first) << c.name;
    EXPECT_EQ(found->count, c.expected->second) << c.name;
    EXPECT_EQ(found->item, c.inventory.at(found->slot)) << c.name;
  }
}

TEST(QuickSlots, TheHuntsPotionIsWsDefaultWhateverWHolds) {
  // The default finds 14/5 in slot 30, while an assigned 14/9 moves W itself to slot 31.
  const Inventory bag = inventory_of({{30, 14, 5, 0, 2}, {31, 14, 9, 0, 1}});
  EXPECT_EQ(default_w_item(bag)->slot, 30);
  EXPECT_EQ(resolve_slot(assigned(1, {14, 9, 0}), 1, bag)->slot, 31);
}

TEST(QuickSlots, SlotRectsSitInTheBottomRightCorner) {
  const auto rects = slot_rects({0, 0, 800, 600});
  // Slots are 28 wide and 42 apart: 676, 718, 760. The last ends 12 points short of the right and
  // bottom edges.
  EXPECT_EQ(rects[0], (paint::Rect{676, 560, 704, 588}));
  EXPECT_EQ(rects[2], (paint::Rect{760, 560, 788, 588}));
}

TEST(QuickSlotsDeathTest, ASlotPastEIsFatal) {
  // 3 is the first index past E, and it stops the program instead of giving an empty result.
  EXPECT_DEATH((void)resolve_slot({}, 3, {}), "");
}

}  // namespace
}  // namespace ovrid_gui::qwe
