// Ranged weapons and their ammunition, the drawn attack, worn pets, and the skills items teach.

#include <gtest/gtest.h>

#include "items/item_maker.hpp"
#include "items/item_skills.hpp"
#include "items/weapons.hpp"

namespace ovrid_gui::items {
namespace {

using test::make_item;
using Inventory = ovrid_client::world::Inventory;

// Checks the rules that depend on what a character wears or carries: which hand can shoot, why an
// attack is refused, which pet counts, what an item teaches and which potion is drunk. The
// right-hand item sits at inventory key 0 and the left-hand one at key 1, and equipped_weapons()
// turns them into a WeaponPair. The tests for usable hands, attack kind and refusals all start
// from such a pair.
Inventory hands(std::optional<ItemCode> right, std::optional<ItemCode> left) {
  Inventory inventory;
  if (right) inventory[0] = make_item({.group = right->group, .index = right->index});
  if (left) inventory[1] = make_item({.group = left->group, .index = left->index, .slot = 1});
  return inventory;
}

constexpr ItemCode SWORD{0, 3};
constexpr ItemCode BOW{4, 17};
constexpr ItemCode CROSSBOW{4, 18};

TEST(RangedHands, AmmunitionInTheOtherHand) {
  struct Case {
    const char* name;
    std::optional<ItemCode> right, left;
    // kind is 0 for a bow, 1 for a crossbow and 2 for neither, with or without ammunition.
    std::uint8_t usable, kind;
  };
  // A bow counts only in the left hand and a crossbow only in the right, each with its ammunition
  // in the other hand. The two the wrong way round are no ranged weapon at all, and when both are
  // in place the bow is taken.
  const Case cases[] = {
      {"bow left, arrows right", ARROWS, BOW, RANGED_READY, 0},
      {"bow left alone", std::nullopt, BOW, BOW_WITHOUT_ARROWS, 0},
      {"bow left, bolts right", BOLTS, BOW, BOW_WITHOUT_ARROWS, 0},
      {"crossbow right alone", CROSSBOW, std::nullopt, CROSSBOW_WITHOUT_BOLTS, 1},
      {"crossbow right, bolts left", CROSSBOW, BOLTS, RANGED_READY, 1},
      {"bow right, crossbow left", BOW, CROSSBOW, NO_RANGED_WEAPON, 2},
      {"arrows alone", ARROWS, std::nullopt, NO_RANGED_WEAPON, 2},
      {"sword", SWORD, std::nullopt, NO_RANGED_WEAPON, 2},
      {"bow left wins over crossbow right", CROSSBOW, BOW, BOW_WITHOUT_ARROWS, 0},
      {"a later crossbow", ItemCode{4, 30}, BOLTS, RANGED_READY, 1},
      {"arrows are no bow", ARROWS, ARROWS, NO_RANGED_WEAPON, 2},
  };
  for (const Case& c : cases) {
    const WeaponPair pair = equipped_weapons(hands(c.right, c.left));
    EXPECT_EQ(usable_ranged_hand(pair), c.usable) << c.name;
    EXPECT_EQ(weapon_attack_kind(pair), c.kind) << c.name;
    EXPECT_EQ(WeaponPair::from_bits(pair.bits()), pair) << c.name;
  }
}

TEST(RangedHands, BowAndCrossbowIndexes) {
  for (std::uint8_t index = 0; index < 40; ++index) {
    // Indexes 7 and 15 are in neither list: they are the bolts and arrows, which share group 4
    // with the weapons.
    const bool bow = index <= 6 || index == 17 || (index >= 20 && index <= 22);
    const bool crossbow = (index >= 8 && index <= 14) || index == 16 || index == 18 || index == 19 || index >= 23;
    EXPECT_EQ(is_bow({4, index}), bow) << int{index};
    EXPECT_EQ(is_crossbow({4, index}), crossbow) << int{index};
  }
  EXPECT_FALSE(is_bow({5, 0}));
  EXPECT_FALSE(is_crossbow({3, 8}));
}

TEST(WeaponPairBits, ByteLayout) {
  const WeaponPair pair{ItemCode{4, 18}, ItemCode{4, 7}};
  // Each hand takes three bytes, from the lowest up: a presence mark, the group, the index.
  // 0x12'04'01 is {4, 18}, and the other hand lies above it. In the next check a mark of 00
  // empties that hand although its group and index bytes are still there.
  EXPECT_EQ(pair.bits(), 0x07'04'01'12'04'01ULL);
  EXPECT_EQ(WeaponPair::from_bits(0x07'04'00'12'04'01ULL), (WeaponPair{ItemCode{4, 18}, std::nullopt}));
}

TEST(RangedRefusal, PlainAttackAndArrowSkills) {
  const WeaponPair sword = equipped_weapons(hands(SWORD, std::nullopt));
  const WeaponPair bare_bow = equipped_weapons(hands(std::nullopt, BOW));
  const WeaponPair bare_crossbow = equipped_weapons(hands(CROSSBOW, std::nullopt));
  const WeaponPair ready_bow = equipped_weapons(hands(ARROWS, BOW));
  const SkillAttack volley{"多重箭", 24, 27};
  const SkillAttack fire_ball{"火球", 4, 3};

  // A plain attack is refused only when a bow or crossbow lacks its ammunition, so a sword passes;
  // an arrow skill is refused with a sword too, for reason 0.
  EXPECT_EQ(ranged_attack_refusal(std::nullopt, sword), std::nullopt);
  EXPECT_EQ(ranged_attack_refusal(std::nullopt, bare_bow), (RangedRefusal{1, "射箭"}));
  EXPECT_EQ(ranged_attack_refusal(std::nullopt, bare_crossbow), (RangedRefusal{2, "射箭"}));
  EXPECT_EQ(ranged_attack_refusal(std::nullopt, ready_bow), std::nullopt);
  EXPECT_EQ(ranged_attack_refusal(volley, sword), (RangedRefusal{0, "多重箭"}));
  EXPECT_EQ(ranged_attack_refusal(volley, bare_bow), (RangedRefusal{1, "多重箭"}));
  EXPECT_EQ(ranged_attack_refusal(SkillAttack{"冰箭", 51, 28}, ready_bow), std::nullopt);
  EXPECT_EQ(ranged_attack_refusal(SkillAttack{"穿透", 52, 29}, sword), (RangedRefusal{0, "穿透"}));
  EXPECT_EQ(ranged_attack_refusal(fire_ball, bare_bow), std::nullopt);

  EXPECT_EQ(ranged_refusal_text({0, "多重箭"}), "无法多重箭：没有装备弓或弩");
  EXPECT_EQ(ranged_refusal_text({1, "射箭"}), "无法射箭：右手没有装备弓箭");
  EXPECT_EQ(ranged_refusal_text({2, "射箭"}), "无法射箭：左手没有装备弩箭");
}

TEST(WornPets, MerleClawAndHorn) {
  Inventory with_claw = hands(std::nullopt, MERLE_CLAW);
  // The first argument is accepted from 128 to 159, the bytes whose upper three bits are 4; 160
  // has 5 there and 96 has 3.
  EXPECT_TRUE(holds_merle_claw(128, with_claw));
  EXPECT_TRUE(holds_merle_claw(159, with_claw));
  EXPECT_FALSE(holds_merle_claw(160, with_claw));
  EXPECT_FALSE(holds_merle_claw(96, with_claw));
  EXPECT_FALSE(holds_merle_claw(128, hands(MERLE_CLAW, std::nullopt)));

  ovrid_client::client::ClientState snapshot;
  EXPECT_FALSE(rides_tholax_horn(snapshot));
  snapshot.inventory[8] = make_item({.group = 13, .index = 37, .slot = 8});
  EXPECT_TRUE(rides_tholax_horn(snapshot));
  snapshot.inventory.erase(8);
  snapshot.inventory[9] = make_item({.group = 13, .index = 37, .slot = 9});
  EXPECT_FALSE(rides_tholax_horn(snapshot));
}

TEST(SkillItems, WhatScrollsOrbsAndBooksTeach) {
  // The orb's level picks the skill, 30 at level 0 and 33 at level 3, and 230 is also the energy
  // that the requirement cases expect of the level 3 orb. Level 7 has no summon.
  EXPECT_EQ(skill_name_of_item({12, 11}, 3), (SkillItem{"召唤 雪人王", 230, 33, 4, SkillItemTag::Teaches}));
  EXPECT_EQ(skill_name_of_item({12, 11}, 0).skill, 30);
  EXPECT_EQ(skill_name_of_item({12, 11}, 7).tag, SkillItemTag::TeachesNothing);
  EXPECT_EQ(skill_name_of_item({15, 16}, 0), (SkillItem{"毒炎", 0, 26, 1, SkillItemTag::TeachesPromoted}));
  EXPECT_EQ(skill_name_of_item({15, 15}, 0).tag, SkillItemTag::Teaches);
  EXPECT_EQ(skill_name_of_item({12, 7}, 0), (SkillItem{"霹雳回旋斩", 0, 41, 10, SkillItemTag::Teaches}));
  EXPECT_EQ(skill_name_of_item({12, 24}, 0).skill, 65);
  EXPECT_EQ(skill_name_of_item({12, 13}, 0), SkillItem{});
  EXPECT_EQ(skill_name_of_item({14, 0}, 0).tag, SkillItemTag::TeachesNothing);
}

TEST(SkillItems, ShockWaveWhileASceptreWithItsSkillIsHeld) {
  const auto* shock = ovrid_client::data::SkillInfo::by_number(60);
  ASSERT_NE(shock, nullptr);
  Inventory inventory;
  EXPECT_EQ(skill_display_name(*shock, inventory), shock->name);
  inventory[1] = make_item({.group = 2, .index = 8, .slot = 1});
  EXPECT_EQ(skill_display_name(*shock, inventory), shock->name);
  inventory[1] = make_item({.group = 2, .index = 12, .skill = true, .slot = 1});
  EXPECT_EQ(skill_display_name(*shock, inventory), "冲击波");
  // The skill bit alone is not enough: index 7 of the same group leaves the name as it is, while
  // index 9 in the other hand changes it with index 7 still held.
  inventory[1] = make_item({.group = 2, .index = 7, .skill = true, .slot = 1});
  EXPECT_EQ(skill_display_name(*shock, inventory), shock->name);
  inventory[0] = make_item({.group = 2, .index = 9, .skill = true});
  EXPECT_EQ(skill_display_name(*shock, inventory), "冲击波");
  EXPECT_EQ(skill_display_name(*ovrid_client::data::SkillInfo::by_number(61), inventory), "星云火链");
}

TEST(ManaPotion, DrunkBeforeASkillThatLacksMana) {
  ovrid_client::client::OwnCharacter own;
  own.learned_skills = {9, 4};
  own.mp = 50;
  own.max_mp = 200;
  Inventory inventory;
  inventory[11] = make_item({.group = 14, .index = 6, .slot = 11});  // worn, not in the bag
  inventory[20] = make_item({.group = 14, .index = 4, .slot = 20});
  inventory[30] = make_item({.group = 14, .index = 5, .slot = 30});
  inventory[31] = make_item({.group = 14, .index = 5, .slot = 31});
  // Only 50 mana is there. Potion index 5 is preferred to index 4 although that lies in a lower
  // slot, and of two alike slot 30 wins over 31.
  EXPECT_EQ(mana_potion_for_skill(true, 9, own, inventory), 30);  // 黑龙波 asks 90
  EXPECT_EQ(mana_potion_for_skill(false, 9, own, inventory), std::nullopt);
  EXPECT_EQ(mana_potion_for_skill(true, 4, own, inventory), std::nullopt);   // 3 mana is there
  EXPECT_EQ(mana_potion_for_skill(true, 10, own, inventory), std::nullopt);  // not learned
  own.max_mp = 80;
  EXPECT_EQ(mana_potion_for_skill(true, 9, own, inventory), std::nullopt);  // more than it can hold
  // Room for exactly 90 is enough. With both index 5 potions gone the choice falls to index 4 in
  // slot 20.
  own.max_mp = 90;
  inventory.erase(30);
  inventory.erase(31);
  EXPECT_EQ(mana_potion_for_skill(true, 9, own, inventory), 20);
}

}  // namespace
}  // namespace ovrid_gui::items
