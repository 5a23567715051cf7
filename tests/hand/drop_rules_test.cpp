// Which slot takes which item, what the boxes and the trade offer take, and the wrong-hand lines.

#include <gtest/gtest.h>

#include "hand/drop_rules.hpp"
#include "hand/equipment.hpp"
#include "hand/item_fixture.hpp"

namespace ovrid_gui::hand {
namespace {

using namespace test;

// Each row lists all the slots that take the item, so a slot wrongly accepted fails the test just
// as a missing one does.
TEST(EquipSlot, KindsOfSlotByItem) {
  struct Case {
    const char* name;
    ItemCode code;
    std::vector<std::uint8_t> slots;  // every equipment slot that takes it
  };
  // In group 4 a launcher and its ammunition go to opposite hands: the crossbow in slot 0 with its
  // bolts in slot 1, the bow in slot 1 with its arrows in slot 0.
  const Case cases[] = {
      {"bow", {4, 0}, {1}},
      {"bow 17", {4, 17}, {1}},
      {"bow 22", {4, 22}, {1}},
      {"bolts", {4, 7}, {1}},
      {"crossbow", {4, 8}, {0}},
      {"crossbow 23", {4, 23}, {0}},
      {"arrows", {4, 15}, {0}},
      {"helm", {7, 3}, {2}},
      {"armour", {8, 3}, {3}},
      {"pants", {9, 3}, {4}},
      {"gloves", {10, 3}, {5}},
      {"boots", {11, 3}, {6}},
      {"sword", {0, 3}, {0, 1, 7, 8, 9, 10, 11}},
      {"ring", {13, 9}, {0, 1, 7, 8, 9, 10, 11}},
  };
  for (const Case& c : cases) {
    std::vector<std::uint8_t> taken;
    // Slots are tried in rising order, so the expected lists must be sorted too.
    for (std::uint8_t slot = 0; slot < 12; ++slot) {
      if (equip_slot_accepts(c.code.group, c.code.index, slot)) taken.push_back(slot);
    }
    EXPECT_EQ(taken, c.slots) << c.name;
  }
  // The classes without a helm are the bytes 96 to 127, and both ends are probed from inside and
  // outside.
  EXPECT_TRUE(wears_no_helm(96));
  EXPECT_TRUE(wears_no_helm(127));
  EXPECT_FALSE(wears_no_helm(128));
  EXPECT_FALSE(wears_no_helm(95));
}

TEST(BoxRule, WhatEachBoxTakesAndItsLine) {
  struct Case {
    const char* name;
    ContainerKind box;
    // Chooses the rule within a MixBox: 0 refinery, 1 strengthening, 2 restore, or GOBLIN_BOX. The
    // trainer rows also pass GOBLIN_BOX and still get the trainer's list, so the box kind decides
    // first.
    std::uint8_t harmony_kind;
    ItemSpec item;
    BoxRule rule;
  };
  // A default BoxRule stands for acceptance.
  const BoxRule ok{};
  // The restore rows show that an option is read from the high four bits of harmony: 0x10 counts
  // as one, while 0x0F, with only low bits set, does not. The strengthening rows sit on both sides
  // of the level limit, 3 refused and 4 taken.
  const Case cases[] = {
      {"refinery: gemstone", ContainerKind::MixBox, 0, {.group = 14, .index = 41}, ok},
      {"refinery: jewel", ContainerKind::MixBox, 0, {.group = 14, .index = 13}, {false, "提炼所只放再生原石"}},
      {"strengthening: +4 sword", ContainerKind::MixBox, 1, {.group = 0, .index = 3, .level = 4}, ok},
      {"strengthening: +3 sword", ContainerKind::MixBox, 1, {.group = 0, .index = 3, .level = 3},
       {false, "进化所只放未强化的 +4 以上武器和防具"}},
      {"strengthening: +4 with an option", ContainerKind::MixBox, 1, {.group = 0, .level = 4, .harmony = 0x21},
       {false, "进化所只放未强化的 +4 以上武器和防具"}},
      {"strengthening: +4 wings", ContainerKind::MixBox, 1, {.group = 12, .level = 4},
       {false, "进化所只放未强化的 +4 以上武器和防具"}},
      {"strengthening: gemstone", ContainerKind::MixBox, 1, {.group = 14, .index = 41},
       {false, "进化所只放未强化的 +4 以上武器和防具"}},
      {"restore: an option", ContainerKind::MixBox, 2, {.group = 11, .harmony = 0x10}, ok},
      {"restore: no option", ContainerKind::MixBox, 2, {.group = 11, .harmony = 0x0F},
       {false, "还原所只放有强化属性的物品"}},
      {"goblin: anything", ContainerKind::MixBox, GOBLIN_BOX, {.group = 15, .index = 3}, ok},
      {"a made-up kind refuses as restore, silently", ContainerKind::MixBox, 9, {.group = 11}, {false, ""}},
      {"trainer: horse soul", ContainerKind::TrainerBox, GOBLIN_BOX, {.group = 13, .index = 31}, ok},
      {"trainer: chaos jewel", ContainerKind::TrainerBox, GOBLIN_BOX, {.group = 12, .index = 15}, ok},
      {"trainer: jewel 53", ContainerKind::TrainerBox, GOBLIN_BOX, {.group = 14, .index = 53}, ok},
      {"trainer: jewel 22", ContainerKind::TrainerBox, GOBLIN_BOX, {.group = 14, .index = 22}, ok},
      {"trainer: potion", ContainerKind::TrainerBox, GOBLIN_BOX, {.group = 14, .index = 1},
       {false, "灵魂复活只放兽之灵魂和宝石"}},
      {"the warehouse takes anything", ContainerKind::Warehouse, 0, {.group = 14, .index = 1}, ok},
  };
  for (const Case& c : cases) {
    const BoxRule rule = box_rule(c.box, c.harmony_kind, make_item(c.item));
    EXPECT_EQ(rule.accepts, c.rule.accepts) << c.name;
    EXPECT_EQ(rule.refusal, c.rule.refusal) << c.name;
  }
}

TEST(TradeRule, LevelBoundItemsAndTheOffersOwnItems) {
  // Only the source, slot and level vary; the item is the same sword, one cell wide and two high.
  const auto held = [](ContainerKind source, std::uint8_t slot, std::uint8_t level) {
    return HeldItem{source, slot, item_of({0, 3}, slot, level), {1, 2}};
  };
  // Level 9 is the highest that may be offered and 10 the first refused. The second argument is
  // the place in the offer.
  EXPECT_TRUE(trade_accepts(held(ContainerKind::Inventory, 20, 9), 5));
  EXPECT_FALSE(trade_accepts(held(ContainerKind::Inventory, 20, 10), 5));
  EXPECT_FALSE(trade_accepts(held(ContainerKind::Warehouse, 3, 13), 5));
  // Level 12 is above the limit, so returning to its own place must be decided before the level is
  // looked at.
  EXPECT_TRUE(trade_accepts(held(ContainerKind::OwnTrade, 5, 12), 5)) << "back to its own place";
  // Level 0 would pass the limit; the refusal comes from the place alone, as an offered item can't
  // move within the offer.
  EXPECT_FALSE(trade_accepts(held(ContainerKind::OwnTrade, 5, 0), 6));
}

TEST(HandRuleText, MissileWeaponsOnTheOtherHand) {
  struct Case {
    ItemCode code;
    std::uint8_t slot;
    std::optional<std::string_view> text;
  };
  // Slot 0 is the right hand and slot 1 the left. A bow on slot 0 gets the line that sends it to
  // the left hand, and on slot 1 it gets none. Slot 3 is no hand, and the sword of group 0 is
  // bound to neither hand, so both give nothing.
  const Case cases[] = {
      {{4, 0}, 0, "弓只能装备在左手"},   {{4, 21}, 0, "弓只能装备在左手"}, {{4, 7}, 0, "弩箭只能装备在左手"},
      {{4, 15}, 1, "弓箭只能装备在右手"}, {{4, 8}, 1, "弩只能装备在右手"}, {{4, 30}, 1, "弩只能装备在右手"},
      {{4, 0}, 1, std::nullopt},         {{4, 15}, 0, std::nullopt},       {{4, 0}, 3, std::nullopt},
      {{0, 0}, 0, std::nullopt},
  };
  for (const Case& c : cases) {
    // The casts make the failure message print numbers, since a uint8_t would be streamed as a
    // character.
    EXPECT_EQ(hand_rule_text(item_of(c.code), c.slot), c.text) << int{c.code.index} << " on " << int{c.slot};
  }
}

// The refused codes are neighbours of accepted ones, so a rule that took a whole range or group
// would fail.
TEST(MixMaterial, TheTrainersList) {
  EXPECT_TRUE(is_mix_material(13, 31));
  EXPECT_TRUE(is_mix_material(12, 15));
  for (std::uint8_t index : {13, 14, 16, 22, 53}) EXPECT_TRUE(is_mix_material(14, index)) << int{index};
  // Index 15 is the gap inside the accepted run 13, 14, 16.
  EXPECT_FALSE(is_mix_material(14, 15));
  EXPECT_FALSE(is_mix_material(13, 30));
  EXPECT_FALSE(is_mix_material(12, 14));
}

}  // namespace
}  // namespace ovrid_gui::hand
