// Jewels used on a bag item: which items each takes, and why it refuses one.

#include <gtest/gtest.h>

#include "hand/item_fixture.hpp"
#include "hand/jewels.hpp"

namespace ovrid_gui::hand {
namespace {

using namespace test;

// Tests the two questions a jewel raises: whether an item is a usable jewel, decided by code and
// level together, and whether that jewel may be used on a target in a given slot. The second
// answer is either nullopt, meaning allowed, or the text of the first rule that fails. Several
// cases break two rules at once and so pin the order of the checks.
TEST(Jewels, WhichItemsAreJewelsToUse) {
  for (std::uint8_t index : {13, 14, 16, 42, 43, 44}) EXPECT_TRUE(is_usable_jewel(item_of({14, index}))) << int{index};
  EXPECT_FALSE(is_usable_jewel(item_of({14, 13}, 0, 1))) << "a jewel of level 1";
  EXPECT_FALSE(is_usable_jewel(item_of({14, 22})));
  EXPECT_FALSE(is_usable_jewel(item_of({12, 15})));
}

TEST(Jewels, RefusalsByJewelAndTarget) {
  // Any bag slot would do here; slots 0 to 11 are equipment and are refused.
  constexpr std::uint8_t BAG = 20;
  struct Case {
    const char* name;
    std::uint8_t jewel;
    ItemSpec target;
    std::uint8_t slot;
    std::optional<std::string_view> refusal;
  };
  // The slot is checked before the kind of item: the same ring gets the equipment text in slot 11
  // and the item text in the bag. Likewise arrows that already have a harmony option are refused
  // for the option, not for being arrows. For the life jewel the extra option counts as 4, so 3 +
  // 4 is the maximum and is refused, while 2 + 4 still has room.
  const Case cases[] = {
      {"bless on +5", 13, {.group = 0, .level = 5}, BAG, std::nullopt},
      {"bless on +6", 13, {.group = 0, .level = 6}, BAG, "祝福宝石只能用于 +6 以下的物品"},
      {"bless on an equipped +0", 13, {.group = 0}, 0, "装备中的物品不能使用宝石"},
      {"bless on slot 11", 13, {.group = 13, .index = 9}, 11, "装备中的物品不能使用宝石"},
      {"bless on wings 6", 13, {.group = 12, .index = 6}, BAG, std::nullopt},
      {"bless on wings 36", 13, {.group = 12, .index = 39}, BAG, std::nullopt},
      {"bless on the cape", 13, {.group = 13, .index = 30}, BAG, std::nullopt},
      {"bless on orb 7", 13, {.group = 12, .index = 7}, BAG, "这件物品不能用宝石"},
      {"bless on a ring", 13, {.group = 13, .index = 9}, BAG, "这件物品不能用宝石"},
      {"soul on +8", 14, {.group = 6, .level = 8}, BAG, std::nullopt},
      {"soul on +9", 14, {.group = 6, .level = 9}, BAG, "灵魂宝石只能用于 +9 以下的物品"},
      {"life on option 3 + 4", 16, {.group = 1, .option = 3, .extra_option = true}, BAG, "追加属性已经是最高了"},
      {"life on option 3", 16, {.group = 1, .option = 3}, BAG, std::nullopt},
      {"life on option 2 + 4", 16, {.group = 1, .option = 2, .extra_option = true}, BAG, std::nullopt},
      {"harmony on a sword", 42, {.group = 0, .index = 3}, BAG, std::nullopt},
      {"harmony on arrows", 42, {.group = 4, .index = 15}, BAG, "这件物品无法强化"},
      {"harmony on bolts", 42, {.group = 4, .index = 7}, BAG, "这件物品无法强化"},
      {"harmony on an item with an option", 42, {.group = 4, .index = 15, .harmony = 0x31}, BAG,
       "这件物品已经有强化属性了"},
      {"harmony on wings", 42, {.group = 12, .index = 1}, BAG, "这件物品不能用宝石"},
      {"refining stone on boots", 43, {.group = 11, .level = 13}, BAG, std::nullopt},
      {"refining stone on wings", 44, {.group = 12, .index = 1}, BAG, "这件物品不能用宝石"},
      {"refining stone on equipped boots", 44, {.group = 11}, 6, "装备中的物品不能使用宝石"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(jewel_refusal(item_of({14, c.jewel}), make_item(c.target), c.slot), c.refusal) << c.name;
  }
}

}  // namespace
}  // namespace ovrid_gui::hand
