// The requirement formula, the pet level of the merle claw by place, and the weapon speeds.

#include <gtest/gtest.h>

#include "items/item_maker.hpp"
#include "items/item_table.hpp"

namespace ovrid_gui::items {
namespace {

using test::ItemSpec;
using test::make_item;

// Checks what an item asks of its wearer, and the weapon speeds, against worked numbers. The
// formula cases pass an entry from stats() and an item from make_item() straight to
// requirements_of(), so they do not depend on the stored table, and they compare the whole result,
// so a case about strength also fails on a wrong level. The later tests go through ItemTable,
// where get() answers from the built-in entries and get_for() also takes the pet level from the
// client state.
struct RequirementCase {
  const char* name;
  ItemEntry entry;
  ItemSpec item;
  ItemRequirements expected;
  bool pet_known = false;
  std::uint8_t pet_level = 0;
};

// The arguments are not in the order of ItemEntry: the required level is second in the entry but
// fifth here, so read a bare list of numbers against this signature.
ItemEntry stats(std::uint16_t drop, std::uint16_t strength, std::uint16_t agility = 0, std::uint16_t energy = 0,
                std::uint16_t required = 0, std::uint16_t command = 0) {
  return {drop, required, strength, agility, energy, command, {1, 1, 1, 1, 1}, 0, 0};
}

// The class tiers are the ones stats() gives, so a case passes only if they come through
// unchanged.
ItemRequirements needs(std::uint16_t level, std::uint16_t strength, std::uint16_t agility = 0, std::uint16_t energy = 0,
                       std::uint16_t command = 0) {
  return {level, strength, agility, energy, command, {1, 1, 1, 1, 1}};
}

// In the harmony byte the upper four bits are the kind and the lower four its level: 0x3F is kind
// 3 at level 15 and takes 40 off 185 strength, giving 145. 0x35 on an item of level 4 lowers
// nothing, because harmony level 5 is above the item's level. A result that would fall below 0 is
// held at 0.
TEST(ItemRequirements, FormulaCases) {
  // A strength or agility base above 0 becomes 20 + base * 3 * L / 100, where L is the drop level
  // plus 3 for each item level and 25 for an excellent or set item. Base 20 with drop level 10
  // gives 26, at item level 5 it gives 20 + 20 * 3 * 25 / 100 = 35, and as an excellent item 41. A
  // base of 0 asks for nothing, not even the 20. Option level 7 then adds 5 strength a level, 26 +
  // 35 = 61.
  const RequirementCase cases[] = {
      {"plain sword", stats(10, 20, 30), {.group = 0}, needs(0, 26, 29)},
      {"option level 7 adds 35 strength", stats(10, 20), {.group = 0, .option = 3, .extra_option = true}, needs(0, 61)},
      {"but not to arrows", stats(10, 20), {.group = 4, .index = 15, .option = 3, .extra_option = true}, needs(0, 26)},
      {"nor to bolts", stats(10, 20), {.group = 4, .index = 7, .option = 3, .extra_option = true}, needs(0, 26)},
      {"nor from group 12 on", stats(10, 20), {.group = 12, .index = 20, .option = 3, .extra_option = true},
       needs(0, 26)},
      {"item level counts 3 each", stats(10, 20), {.group = 0, .level = 5}, needs(0, 35)},
      {"excellent adds 25 to the level", stats(10, 20, 0, 0, 100), {.group = 14, .index = 1, .excellent = 1},
       needs(120, 41)},
      {"the cape's excellent bits are no bonus", stats(10, 20, 0, 0, 100), {.group = 13, .index = 30, .excellent = 1},
       needs(100, 26)},
      {"the cape as a set item has both", stats(10, 20, 0, 0, 100),
       {.group = 13, .index = 30, .excellent = 1, .set = 1}, needs(120, 41)},
      {"set byte 3 is no set", stats(10, 20), {.group = 0, .set = 3}, needs(0, 26)},
      {"set byte 2 is a set", stats(10, 20), {.group = 0, .set = 2}, needs(0, 41)},
      {"harmony 3 lowers a weapon's strength", stats(10, 100), {.group = 0, .level = 15, .harmony = 0x3F},
       needs(0, 145)},
      {"harmony 4 its agility", stats(10, 0, 100), {.group = 1, .level = 1, .harmony = 0x41}, needs(0, 0, 51)},
      {"a staff's strength is harmony 2", stats(10, 100), {.group = 5, .level = 2, .harmony = 0x22}, needs(0, 58)},
      {"and its agility harmony 3", stats(10, 0, 100), {.group = 5, .harmony = 0x30}, needs(0, 0, 44)},
      {"a harmony above the item's level lowers nothing", stats(10, 100), {.group = 0, .level = 4, .harmony = 0x35},
       needs(0, 86)},
      {"armour harmony lowers nothing", stats(10, 100), {.group = 7, .level = 15, .harmony = 0x3F}, needs(0, 185)},
      {"a lowered value stops at 0", stats(0, 1), {.group = 0, .level = 15, .harmony = 0x3F}, needs(0, 0)},
      {"energy stops at 65535", stats(65535, 0, 0, 65535), {.group = 5}, needs(0, 0, 0, 65535)},
      {"strength stops at 65535", stats(65535, 65535), {.group = 0}, needs(0, 65535)},
      {"wings ask 5 levels per level", stats(0, 0, 0, 0, 215), {.group = 12, .index = 4, .level = 2}, needs(225, 0)},
      {"first wings 4", stats(0, 0, 0, 0, 180), {.group = 12, .index = 1, .level = 2}, needs(188, 0)},
      {"orbs none", stats(0, 0, 0, 0, 40), {.group = 12, .index = 8, .level = 2}, needs(40, 0)},
      {"the guardian angel none", stats(0, 0, 0, 0, 40), {.group = 13, .index = 0, .level = 2}, needs(40, 0)},
      {"rings 4", stats(0, 0, 0, 0, 40), {.group = 13, .index = 8, .level = 2}, needs(48, 0)},
      {"weapons none", stats(0, 0, 0, 0, 40), {.group = 0, .level = 2}, needs(40, 0)},
      {"no level base, no level", stats(0, 0), {.group = 14, .index = 1, .level = 5, .excellent = 1}, needs(0, 0)},
      {"listed items lose the excellent levels", stats(0, 0, 0, 0, 40), {.group = 0, .index = 22, .excellent = 1},
       needs(40, 0)},
      {"armour 29 to 33 too", stats(0, 0, 0, 0, 40), {.group = 9, .index = 31, .excellent = 1}, needs(40, 0)},
      {"armour 28 not", stats(0, 0, 0, 0, 40), {.group = 9, .index = 28, .excellent = 1}, needs(60, 0)},
      {"the horn asks its base exactly", stats(0, 0, 0, 0, 90), {.group = 13, .index = 37, .level = 3, .excellent = 1},
       needs(90, 0)},
      {"transformation ring below level 3", stats(0, 0, 0, 0, 7), {.group = 13, .index = 10, .level = 2}, needs(20, 0)},
      {"transformation ring from level 3", stats(0, 0), {.group = 13, .index = 10, .level = 3}, needs(50, 0)},
      {"an excellent one", stats(0, 0), {.group = 13, .index = 10, .level = 3, .excellent = 2}, needs(70, 0)},
      {"a set one", stats(0, 0), {.group = 13, .index = 10, .level = 3, .set = 1}, needs(70, 0)},
      {"the merle claw without a known pet", stats(0, 0, 0, 0, 0, 7), {.group = 13, .index = 5}, needs(0, 0, 0, 0, 200)},
      {"the merle claw of pet level 10", stats(0, 0), {.group = 13, .index = 5}, needs(0, 0, 0, 0, 335), true, 10},
      {"the command item", stats(0, 0, 0, 0, 0, 10), {.group = 14, .index = 127}, needs(0, 0, 0, 0, 335)},
      {"other command bases stay", stats(0, 0, 0, 0, 0, 10), {.group = 13, .index = 4}, needs(0, 0, 0, 0, 10)},
      {"summon orb of level 3", stats(0, 0, 0, 5), {.group = 12, .index = 11, .level = 3}, needs(0, 0, 0, 230)},
      {"summon orb of level 7", stats(0, 0, 0, 5), {.group = 12, .index = 11, .level = 7}, needs(0, 0, 0, 0)},
  };
  for (const RequirementCase& c : cases) {
    EXPECT_EQ(requirements_of(c.entry, make_item(c.item), c.pet_known, c.pet_level), c.expected) << c.name;
  }
}

TEST(ItemRequirements, UnknownCodeHasNoRequirementsAndFitsEveryClass) {
  const ItemTable empty{ItemEntries{}};
  // An unlisted code gives zeros and tier 1 for each class, from an empty table as well as from
  // the built-in one.
  EXPECT_EQ(empty.requirements(make_item({.group = 9, .index = 200, .level = 5}), false, 0), needs(0, 0));
  EXPECT_EQ(ItemTable::get(make_item({.group = 15, .index = 250}), false, 0), needs(0, 0));
  EXPECT_EQ(ItemTable::skill_of({15, 250}), 0);
}

TEST(ItemRequirements, BuiltInTableAnswersWithItsEntries) {
  // The summoning orb takes its energy from the summon table, whatever its own base.
  EXPECT_EQ(ItemTable::get(make_item({.group = 12, .index = 11, .level = 3}), false, 0).energy, 230);
  EXPECT_EQ(ItemTable::get(make_item({.group = 13, .index = 10, .level = 3}), false, 0).level, 50);
  const ItemRequirements bow = ItemTable::get(make_item({.group = 4, .index = 17}), false, 0);
  EXPECT_EQ(bow.class_tiers, (std::array<std::uint8_t, 5>{0, 0, 2, 0, 0}));
  EXPECT_EQ(ItemTable::skill_of({4, 17}), 24);
}

// A known pet level gives 185 + 15 * level command, so 335 for level 10 and 215 for level 2. The
// 200 asked without a known level is what level 1 would give.
TEST(ItemRequirements, PetLevelComesFromThePlaceOfTheClaw) {
  ovrid_client::client::ClientState snapshot;
  snapshot.pet_info[{0, 3}] = ovrid_client::world::PetEntry{{}, 10};
  snapshot.pet_info[{1, 4}] = ovrid_client::world::PetEntry{{}, 2};
  snapshot.pet_info[{0, 5}] = ovrid_client::world::PetEntry{{}, std::nullopt};
  const auto claw = make_item({.group = 13, .index = 5});
  EXPECT_EQ(ItemTable::get_for(snapshot, claw, 0, 3).command, 335);
  EXPECT_EQ(ItemTable::get_for(snapshot, claw, 1, 4).command, 215);
  // Box 7 finds the pet stored under box 1. Box and slot must both match, so {1, 3} below finds
  // nothing.
  EXPECT_EQ(ItemTable::get_for(snapshot, claw, 7, 4).command, 215);
  EXPECT_EQ(ItemTable::get_for(snapshot, claw, 1, 3).command, 200);
  EXPECT_EQ(ItemTable::get_for(snapshot, claw, 0, 5).command, 200);  // an entry whose level is unknown
  // Slot 4 does have a pet under box 1, so these boxes would give 215 if the box were not looked
  // at.
  for (std::uint8_t box = 2; box <= 6; ++box) EXPECT_EQ(ItemTable::get_for(snapshot, claw, box, 4).command, 200);
}

TEST(WeaponSpeeds, EveryWeaponOfTheTableWithItsSpeed) {
  const auto speeds = ItemTable::weapon_speeds();
  ASSERT_FALSE(speeds.empty());
  std::size_t weapons = 0;
  for (const auto& [code, entry] : ItemTable::built_in().entries()) {
    if (entry.weapon_speed == 0) {
      EXPECT_FALSE(speeds.contains(code));
      continue;
    }
    ++weapons;
    EXPECT_EQ(speeds.at(code), entry.weapon_speed);
  }
  // Equal sizes rule out extra entries: the loop alone would not see a speed for a code that the
  // table does not list.
  EXPECT_EQ(speeds.size(), weapons);
  EXPECT_TRUE(speeds.contains({0, 0}));
  // Arrows are in the bow group but have no speed, so the group alone does not make a weapon.
  EXPECT_FALSE(speeds.contains({4, 15}));
}

}  // namespace
}  // namespace ovrid_gui::items
