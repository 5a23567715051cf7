// Class tiers, the class names of an item, and the refusal texts.

#include <gtest/gtest.h>

#include "items/item_maker.hpp"
#include "require/require.hpp"

namespace ovrid_gui::require {
namespace {

using ovrid_client::client::OwnCharacter;

// The defaults are high enough for the needs tested here, so a case names only the values that
// should fall short.
OwnCharacter character(std::uint8_t class_byte, std::uint16_t level = 400, std::uint16_t strength = 1000,
                       std::uint16_t agility = 1000, std::uint16_t energy = 1000, std::uint16_t command = 1000) {
  OwnCharacter own;
  own.class_byte = class_byte;
  own.level = level;
  own.strength = strength;
  own.agility = agility;
  own.energy = energy;
  own.command = command;
  return own;
}

items::ItemRequirements tiers(ClassTiers class_tiers) {
  items::ItemRequirements needs;
  needs.class_tiers = class_tiers;
  return needs;
}

TEST(ClassTier, ListedCodesAndTheRest) {
  // The tier does not simply rise with the code: 78 is tier 3 but 80 is tier 2. Codes without an
  // entry, such as 1, 127 and 255, count as tier 2.
  const std::pair<std::uint8_t, std::uint8_t> cases[] = {
      {0, 1},  {16, 2}, {30, 3},  {32, 1},  {48, 2},  {62, 3},  {64, 1},  {80, 2},  {78, 3}, {96, 1},
      {120, 3}, {128, 1}, {100, 2}, {160, 1}, {161, 2}, {255, 2}, {1, 2},   {127, 2},
  };
  for (const auto& [code, tier] : cases) EXPECT_EQ(class_tier(code), tier) << int{code};
}

TEST(ClassFits, TierAndFamily) {
  // Each family spans 32 class codes and has one entry. Code 100 is in the fourth family (100 / 32
  // = 3) at tier 2, so it meets a 2 there, while 96 is only tier 1. An entry of 0 shuts the family
  // out, and 160 lies past the fifth.
  EXPECT_TRUE(class_fits({2, 1, 1, 1, 1}, 16));
  EXPECT_FALSE(class_fits({2, 1, 1, 1, 1}, 0));
  EXPECT_TRUE(class_fits({1, 1, 1, 2, 1}, 100));
  EXPECT_FALSE(class_fits({1, 1, 1, 2, 1}, 96));
  EXPECT_FALSE(class_fits({1, 0, 1, 1, 1}, 48));
  EXPECT_FALSE(class_fits({1, 1, 1, 1, 1}, 160));
}

TEST(RequirementText, RefusalsInTheirOrder) {
  struct Case {
    const char* name;
    items::ItemRequirements needs;
    OwnCharacter own;
    std::optional<std::string> text;
  };
  items::ItemRequirements stats_needed = tiers({1, 1, 1, 1, 1});
  stats_needed.level = 53;
  stats_needed.agility = 120;
  // The stat texts give the gap, not the need: level 53 - 50 = 3, agility 120 - 100 = 20. Missing
  // stats are listed in a fixed order, and a need of 0 is met even by a strength of 0.
  const Case cases[] = {
      {"promoted dw meets tier 2", tiers({2, 1, 1, 1, 1}), character(16), std::nullopt},
      {"dw below tier 2", tiers({2, 1, 1, 1, 1}), character(0), "无法装备：转职后才能使用"},
      {"dk below tier 3", tiers({1, 3, 1, 1, 1}), character(48), "无法装备：神转职后才能使用"},
      {"nobody", tiers({0, 0, 0, 0, 0}), character(64), "无法装备：不能装备的物品"},
      {"other families", tiers({1, 1, 0, 0, 0}), character(64), "无法装备：只有魔法师和剑士才能使用"},
      {"a class past 159 fits no family", tiers({1, 1, 0, 0, 0}), character(170), "无法装备：只有魔法师和剑士才能使用"},
      {"missing stats", stats_needed, character(64, 50, 1000, 100), "无法装备：等级还需 3，敏捷还需 20"},
      {"every stat", {10, 20, 30, 40, 50, {1, 1, 1, 1, 1}}, character(128, 9, 19, 29, 39, 49), "无法装备：等级还需 1，力量还需 1，敏捷还需 1，智力还需 1，统率还需 1"},
      {"enough of everything", stats_needed, character(64, 53, 0, 120), std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(requirement_text(c.needs, c.own), c.text) << c.name;
    // The yes-or-no answer and the text must agree: an item can be worn exactly when there is no
    // refusal.
    EXPECT_EQ(meets_requirements(c.needs, c.own), !c.text.has_value()) << c.name;
  }
}

TEST(ClassNames, NamesPerNeededTier) {
  using Names = std::vector<std::string>;
  // When all five families can wear the item at tier 1 there is nothing to tell, so the list is
  // empty. A single 0, as in the last check, brings back the names of the other four.
  EXPECT_EQ(class_names({1, 1, 1, 1, 1}), Names{});
  EXPECT_EQ(class_names({0, 2, 0, 0, 0}), Names{"骑士"});
  EXPECT_EQ(class_names({0, 0, 0, 2, 0}), Names{"转职的魔剑士"});
  EXPECT_EQ(class_names({0, 0, 0, 0, 3}), Names{"神转职的圣导师"});
  EXPECT_EQ(class_names({3, 0, 3, 3, 0}), (Names{"神导师", "神射手", "剑圣"}));
  // Tiers above 3 are named as tier 3.
  EXPECT_EQ(class_names({0, 0, 0, 0, 7}), Names{"神转职的圣导师"});
  EXPECT_EQ(class_names({1, 1, 1, 1, 0}), (Names{"魔法师", "剑士", "弓箭手", "魔剑士"}));
}

TEST(MeetsItemRequirements, ReadsTheItemWhereItLies) {
  ovrid_client::client::ClientState snapshot;
  // The pet's level is stored by place, here {0, 1}. The second check asks about {3, 1}, finds no
  // entry and uses the lower need.
  snapshot.pet_info[{0, 1}] = ovrid_client::world::PetEntry{{}, 10};
  const auto claw = items::test::make_item({.group = 13, .index = 5});
  // A command of 300 lies between the two needs, 200 and 335, so only the place of the item
  // decides the result.
  const OwnCharacter lord = character(128, 400, 1000, 1000, 1000, 300);
  EXPECT_FALSE(meets_item_requirements(snapshot, 0, 1, claw, lord));  // a pet of level 10 asks 335
  EXPECT_TRUE(meets_item_requirements(snapshot, 3, 1, claw, lord));   // unknown in a box: 200
}

}  // namespace
}  // namespace ovrid_gui::require
