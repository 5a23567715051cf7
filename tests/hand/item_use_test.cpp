// Right clicks on bag items: potions, skill books and orbs with the learning check, event
// tickets; and which items a shop asks about before it buys them.

#include <gtest/gtest.h>

#include "hand/bag_lookups.hpp"
#include "hand/item_fixture.hpp"
#include "hand/item_use.hpp"

namespace ovrid_gui::hand {
namespace {

using namespace test;
using ovrid_client::client::OwnCharacter;

// Builds the character on whose class, level, energy and learned skills the answer to a right
// click depends; the defaults of level 100 and energy 50 stand wherever a case is about something
// else. Each right-click case passes an item and such a character to right_click_use and compares
// the whole variant it returns, refusal text included. The two later tests need no character: the
// sale question looks at the item alone, and the ticket search at the inventory.
OwnCharacter character(std::uint8_t class_byte, std::uint16_t level = 100, std::uint16_t energy = 50,
                       std::vector<std::uint8_t> skills = {}) {
  OwnCharacter own;
  own.class_byte = class_byte;
  own.level = level;
  own.energy = energy;
  own.learned_skills = std::move(skills);
  return own;
}

constexpr std::uint8_t WIZARD = 0;
// The base classes are 32 apart; this one is 16 above the wizard and counts as promoted, which
// book 17 requires.
constexpr std::uint8_t SOUL_MASTER = 16;
constexpr std::uint8_t KNIGHT = 32;
constexpr std::uint8_t ELF = 64;
constexpr std::uint8_t GLADIATOR = 96;
constexpr std::uint8_t LORD = 128;

TEST(RightClickUse, PotionsBooksOrbsAndTickets) {
  struct Case {
    const char* name;
    ItemSpec item;
    OwnCharacter own;
    // An empty variant (monostate) means that the click has no use at all, unlike Refused and
    // TooLow, which carry a text to show.
    ItemUse use;
  };
  // The order of the checks shows in the rows with two possible answers: a base wizard passes the
  // class check of book 17 and is then told to change class first, and a known summon orb is
  // reported as known even with energy 10. The energy limit is inclusive, so 170 is enough and 169
  // is not. A ticket of level 0 takes its tier from the character's level and can be too low,
  // while a +3 ticket asks for tier 3 even at level 5. The flag in AskEntry is true for the castle
  // and false for the square.
  const Case cases[] = {
      {"potion", {.group = 14, .index = 3}, character(KNIGHT), use::UseIt{}},
      {"antidote 9", {.group = 14, .index = 9}, character(KNIGHT), use::UseIt{}},
      {"jewel 7 is not drunk", {.group = 14, .index = 7}, character(KNIGHT), std::monostate{}},
      {"a sword", {.group = 0, .index = 3}, character(KNIGHT), std::monostate{}},
      {"book 0 by a wizard", {.group = 15, .index = 0}, character(WIZARD), use::UseIt{}},
      {"book 0 by a gladiator", {.group = 15, .index = 0}, character(GLADIATOR), use::UseIt{}},
      {"book 0 by a knight", {.group = 15, .index = 0}, character(KNIGHT), use::Refused{"只有魔法师和魔剑士才能学习"}},
      {"book 17 by a base wizard", {.group = 15, .index = 17}, character(WIZARD), use::Refused{"转职后才能学习"}},
      {"book 17 by a soul master", {.group = 15, .index = 17}, character(SOUL_MASTER), use::UseIt{}},
      {"book 3 known", {.group = 15, .index = 3}, character(WIZARD, 100, 50, {2, 4}), use::Refused{"已经学会这个技能了"}},
      {"book 19 teaches nothing", {.group = 15, .index = 19}, character(WIZARD), std::monostate{}},
      {"orb 7 by a knight", {.group = 12, .index = 7}, character(KNIGHT), use::UseIt{}},
      {"orb 21 by an elf", {.group = 12, .index = 21}, character(ELF), use::Refused{"只有圣导师才能学习"}},
      {"orb 21 by a lord", {.group = 12, .index = 21}, character(LORD), use::UseIt{}},
      {"orb 13 teaches nothing", {.group = 12, .index = 13}, character(ELF), std::monostate{}},
      {"summon orb +1 with 170 energy", {.group = 12, .index = 11, .level = 1}, character(ELF, 100, 170), use::UseIt{}},
      {"summon orb +1 with 169 energy", {.group = 12, .index = 11, .level = 1}, character(ELF, 100, 169),
       use::Refused{"智力不够：需要 170"}},
      {"summon orb +6 known", {.group = 12, .index = 11, .level = 6}, character(ELF, 100, 10, {36}),
       use::Refused{"已经学会这个技能了"}},
      {"summon orb +7 teaches nothing", {.group = 12, .index = 11, .level = 7}, character(ELF), std::monostate{}},
      {"summon orb by a knight", {.group = 12, .index = 11}, character(KNIGHT), use::Refused{"只有弓箭手才能学习"}},
      {"class 160 learns nothing", {.group = 15, .index = 2}, character(160), use::Refused{"只有魔法师才能学习"}},
      {"square ticket +0 at a tier", {.group = 14, .index = 19}, character(KNIGHT, 140), use::AskEntry{false, 2}},
      {"square ticket +3 below every tier", {.group = 14, .index = 19, .level = 3}, character(KNIGHT, 5),
       use::AskEntry{false, 3}},
      {"square ticket +0 below every tier", {.group = 14, .index = 19}, character(KNIGHT, 14),
       use::TooLow{"试炼广场", "等级不够，还不能进入试炼广场"}},
      {"castle ticket +0 of a gladiator at 61", {.group = 13, .index = 18}, character(GLADIATOR, 61),
       use::AskEntry{true, 2}},
      {"castle ticket +0 below every tier", {.group = 13, .index = 18}, character(KNIGHT, 9),
       use::TooLow{"苍岩城堡", "等级不够，还不能进入苍岩城堡"}},
  };
  for (const Case& c : cases) EXPECT_EQ(right_click_use(make_item(c.item), c.own), c.use) << c.name;
}

TEST(SellConfirmation, WhatTheShopAsksAbout) {
  struct Case {
    ItemCode code;
    std::uint8_t level;
    bool asks;
  };
  // For {0, 3} the question starts at level 7. In groups 12 and 14 the answer depends on the index
  // even at level 0, and not as one range: {14, 7} asks, {14, 8} does not, {14, 9} does again.
  const Case cases[] = {
      {{0, 3}, 6, false},  {{0, 3}, 7, true},    {{11, 0}, 7, true},   {{12, 15}, 0, false}, {{12, 0}, 0, true},
      {{13, 0}, 0, true},  {{14, 0}, 0, false},  {{14, 6}, 0, false},  {{14, 7}, 0, true},   {{14, 8}, 0, false},
      {{14, 9}, 0, true},  {{14, 12}, 0, true},  {{14, 13}, 0, false}, {{14, 14}, 0, false}, {{14, 15}, 0, true},
      {{14, 16}, 0, false}, {{14, 17}, 0, true}, {{14, 21}, 0, true},  {{14, 22}, 0, false}, {{14, 23}, 0, true},
      {{14, 45}, 0, true}, {{14, 46}, 0, false}, {{14, 47}, 0, false}, {{14, 48}, 0, true},  {{15, 0}, 0, true},
  };
  for (const Case& c : cases) {
    // The casts make the bytes print as numbers; a std::uint8_t would be streamed as a character.
    EXPECT_EQ(sell_needs_confirmation(item_of(c.code, 20, c.level)), c.asks)
        << int{c.code.group} << "," << int{c.code.index} << " +" << int{c.level};
  }
}

TEST(TicketSlot, FirstLevelFirstThenTheOther) {
  ovrid_client::world::Inventory inventory;
  inventory[5] = item_of({13, 18}, 5, 6);  // equipment is not searched
  inventory[14] = item_of({13, 18}, 14, 6);
  inventory[30] = item_of({13, 18}, 30, 7);
  inventory[31] = item_of({13, 18}, 31, 7);
  // The first level wins over a lower slot: slot 14 holds a +6 ticket, but the +7 in slot 30 is
  // taken, and slot 30 comes before its equal in 31.
  EXPECT_EQ(ticket_slot(inventory, {13, 18}, 7, 6), std::optional<std::uint8_t>{30});
  // With no +5 ticket in the bag the search falls back to +6 and finds slot 14, passing over the
  // worn one in slot 5.
  EXPECT_EQ(ticket_slot(inventory, {13, 18}, 5, 6), std::optional<std::uint8_t>{14});
  // Without a second level there is no fallback, even though tickets of other levels are there.
  EXPECT_EQ(ticket_slot(inventory, {13, 18}, 5, std::nullopt), std::nullopt);
  EXPECT_EQ(ticket_slot(inventory, {14, 19}, 6, 7), std::nullopt);
}

}  // namespace
}  // namespace ovrid_gui::hand
