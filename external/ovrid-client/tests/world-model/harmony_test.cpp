/*
 * Checks how option tables are parsed from text rows and how an item's option byte is then looked
 * up in them for a cost and a display text, and which items each kind of window turns away. The
 * rows are built in memory by row() and parsed by parse_harmony_tables(), so no data file is
 * needed. The byte holds the option index in its high four bits and the option level in its low
 * four: 0x23 is index 2 at level 3. The item's group selects the pool, which together with the
 * index forms the key of the table.
 */
#include <gtest/gtest.h>

#include "ovrid_client/data/harmony.hpp"

namespace ovrid_client::data {
namespace {

// Sets only the fields these tests depend on; the option byte is the seventh raw byte.
proto::msg::ItemRecord item(std::uint8_t group, std::uint8_t index, std::uint8_t level, std::uint8_t harmony) {
  proto::msg::ItemRecord record;
  record.group = group;
  record.index = index;
  record.level = level;
  record.raw[6] = harmony;
  return record;
}

// Fourteen entries, one for each option level from 0 to 13, so level 3 reads the fourth value, 4,
// and the fourth cost, 400.
constexpr std::string_view values = "1,2,3,4,5,6,7,8,9,10,11,12,13,14";
constexpr std::string_view costs = "100,200,300,400,500,600,700,800,900,1000,1100,1200,1300,1400";

// An empty name also drops the space before it, so such a row ends right after its costs.
std::string row(std::string_view pool, std::string_view index, std::string_view vals, std::string_view cost,
                std::string_view name) {
  return "opt " + std::string{pool} + " " + std::string{index} + " " + std::string{vals} + " " + std::string{cost} +
         (name.empty() ? "" : " ") + std::string{name} + "\n";
}

// Each case is parsed alone and looked up under pool 1, index 2, the key that a well-formed
// wizardry row gets. The refused rows break one rule each: an unknown pool, a list of 13 or 15
// entries, a missing name, a value above 65535, a cost above 32 bits, an empty entry, or a
// different leading word.
TEST(HarmonyTable, ReadsOnlyWellFormedOptRows) {
  struct Case {
    std::string text;
    bool stored;
  };
  const Case cases[] = {
      {row("wizardry", "2", values, costs, "Wizardry Up"), true},
      {row("wizardry", "+2", values, costs, "Wizardry Up"), true},
      {row("magic", "2", values, costs, "Wizardry Up"), false},
      {row("wizardry", "2", "1,2,3,4,5,6,7,8,9,10,11,12,13", costs, "Thirteen"), false},
      {row("wizardry", "2", std::string{values} + ",15", costs, "Fifteen"), false},
      {row("wizardry", "2", values, costs, ""), false},  // no name
      {row("wizardry", "2", "65536,2,3,4,5,6,7,8,9,10,11,12,13,14", costs, "Big"), false},
      {row("wizardry", "2", values, "4294967296,2,3,4,5,6,7,8,9,10,11,12,13,14", "Dear"), false},
      {row("wizardry", "2", "1,,3,4,5,6,7,8,9,10,11,12,13,14", costs, "Gap"), false},
      {"// opt wizardry 2 " + std::string{values} + " " + std::string{costs} + " Commented\n", false},
      {"item wizardry 2 " + std::string{values} + " " + std::string{costs} + " Other kind\n", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(parse_harmony_tables(c.text).find(1, 2) != nullptr, c.stored) << c.text;
  }
}

TEST(HarmonyTable, NamesKeepTheirSpacesAndLaterRowsWin) {
  // The leading empty line must be skipped, and runs of spaces or tabs within a name come out as
  // one space. The two defense rows share a key, so three rows leave two options.
  const HarmonyTable table = parse_harmony_tables("\n" + row("defense", "7", values, costs, "Old") +
                                                  row("defense", "7", values, costs, "Damage   Reduction\tRate") +
                                                  row("physical", "1", values, costs, "Attack"));
  EXPECT_EQ(table.options.size(), 2U);
  EXPECT_EQ(table.find(2, 7)->name, "Damage Reduction Rate");
  EXPECT_EQ(table.find(0, 1)->costs[13], 1400U);
  EXPECT_EQ(table.find(0, 1)->values[0], 1);
}

// Holds no physical row, which gives the lookups below a pool that exists but has no matching
// option.
class HarmonyLookUp : public ::testing::Test {
 protected:
  HarmonyTable table = parse_harmony_tables(row("wizardry", "2", values, costs, "Wizardry") +
                                            row("defense", "7", values, costs, "Reduction") +
                                            row("defense", "6", values, costs, "Defense"));
};

// The cost depends on the option level, not on the item level, which stays at 9 throughout.
TEST_F(HarmonyLookUp, CostsByPoolIndexAndLevel) {
  EXPECT_EQ(harmony_option_cost(table, item(5, 0, 9, 0x23)), 400U);  // pool 1, index 2, level 3
  EXPECT_EQ(harmony_option_cost(table, item(5, 0, 9, 0x2E)), 0U);    // level 14
  EXPECT_EQ(harmony_option_cost(table, item(5, 0, 9, 0x2D)), 1400U); // level 13
  EXPECT_EQ(harmony_option_cost(table, item(6, 0, 9, 0x73)), 400U);  // groups 6 to 11: defense
  EXPECT_EQ(harmony_option_cost(table, item(0, 0, 9, 0x23)), 0U);    // physical pool has no index 2
  EXPECT_EQ(harmony_option_cost(table, item(12, 0, 9, 0x23)), 0U);
  EXPECT_EQ(harmony_option_cost(table, item(5, 0, 9, 0x0F)), 0U);    // no option
}

// The flag tells whether the item level is at least the option level: for 0x23 an item at level 3
// passes and one at level 2 does not, though both get the same text.
TEST_F(HarmonyLookUp, TextsWithValueAndLevelReached) {
  EXPECT_EQ(harmony_option_text(table, item(5, 0, 3, 0x23)), (HarmonyText{"Wizardry +4", true}));
  EXPECT_EQ(harmony_option_text(table, item(5, 0, 2, 0x23)), (HarmonyText{"Wizardry +4", false}));
  EXPECT_EQ(harmony_option_text(table, item(5, 0, 15, 0x2E)), (HarmonyText{"Wizardry +14", true}));  // level-13 value
  // Index 7 of the defense pool shows its value as a percentage, while index 6 in the next line
  // shows a plain number.
  EXPECT_EQ(harmony_option_text(table, item(7, 0, 9, 0x71)), (HarmonyText{"Reduction +2%", true}));
  EXPECT_EQ(harmony_option_text(table, item(7, 0, 9, 0x61)), (HarmonyText{"Defense +2", true}));
  // An option missing from the table still yields a text, carrying the numbers 0, 3 and 4, instead
  // of no result.
  EXPECT_EQ(harmony_option_text(table, item(0, 0, 9, 0x34)), (HarmonyText{"强化属性错误 : 0 3 4", false}));
  // Index 0 means no option, even though the level bits are 5.
  EXPECT_EQ(harmony_option_text(table, item(5, 0, 9, 0x05)), std::nullopt);
  EXPECT_EQ(harmony_option_text(table, item(13, 0, 9, 0x23)), std::nullopt);
}

TEST(HarmonyNpc, KindsByClass) {
  EXPECT_EQ(harmony_npc_of_class(368), 0);
  EXPECT_EQ(harmony_npc_of_class(369), 1);
  EXPECT_EQ(harmony_npc_of_class(370), 2);
  EXPECT_EQ(harmony_npc_of_class(367), no_harmony_npc);
  EXPECT_EQ(harmony_npc_of_class(371), no_harmony_npc);
}

// Kind 1 takes groups up to 11 at level 4 or higher without an option, and kind 2 takes those that
// have one. The byte 0x0F counts as having none, because its high four bits are 0.
TEST(HarmonyNpc, WhatEachWindowRefuses) {
  struct Case {
    std::uint8_t kind;
    proto::msg::ItemRecord item;
    bool refused;
  };
  const Case cases[] = {
      {no_harmony_npc, item(15, 0, 0, 0), false},
      {0, item(14, 41, 0, 0), false},
      {0, item(14, 42, 0, 0), true},
      {0, item(0, 0, 9, 0x23), true},
      {1, item(0, 3, 3, 0), true},  // level 3
      {1, item(0, 3, 4, 0), false},
      {1, item(11, 3, 4, 0x0F), false},
      {1, item(0, 3, 9, 0x23), true},  // has an option already
      {1, item(12, 3, 9, 0), true},
      {2, item(0, 3, 0, 0x23), false},
      {2, item(0, 3, 9, 0x0F), true},
      {2, item(12, 3, 9, 0x23), true},
      {3, item(0, 3, 0, 0x23), false},  // every other kind reads like kind 2
      {3, item(0, 3, 9, 0), true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(harmony_npc_refuses(c.kind, c.item), c.refused)
        << int{c.kind} << " " << int{c.item.group} << "-" << int{c.item.index} << " +" << int{c.item.level};
  }
}

}  // namespace
}  // namespace ovrid_client::data
