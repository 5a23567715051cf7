// Item values: the value text's lines, the price formula with its rounding, and box rates.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "items/item_maker.hpp"
#include "items/built_in_data.hpp"
#include "items/item_values.hpp"

namespace ovrid_gui::items {
namespace {

using test::ItemSpec;
using test::make_item;

// Checks item prices from the value text up to the rate of a whole box. A text line becomes an
// ItemValue keyed by item code, ItemValueTable::value() turns that and the item's options into a
// price, and box_rate() works from the sum of the prices in the box. The formula cases use a table
// with a single made-up entry from table_of(), while the fixed prices are read with the built-in
// table, whose form and counts have a test of their own.
TEST(ItemValueText, LinesThatParseAndLinesThatDoNot) {
  struct Line {
    const char* text;
    std::optional<std::pair<ItemCode, ItemValue>> entry;
  };
  // The text gives level, two-handed, fixed value, but ItemValue holds the fixed value before the
  // flag: "40 1 0" becomes {40, 0, true}. Codes are hexadecimal, so F-12 is {15, 18}. Signs are
  // accepted and a two-handed figure of 2 counts as true, but 300 there, a missing or a fifth
  // column, or a negative fixed value drops the line.
  const Line lines[] = {
      {"0-00 6 0 0", {{{0, 0}, {6, 0, false}}}},
      {"0-0A      40     1            0   // 长剑", {{{0, 10}, {40, 0, true}}}},
      {"  F-12\t104  0  410000//", {{{15, 18}, {104, 410000, false}}}},
      {"+C-+0b -3 2 +150", {{{12, 11}, {-3, 150, true}}}},
      {"0-01 6 0", std::nullopt},
      {"0-01 6 0 0 5", std::nullopt},
      {"001 6 0 0", std::nullopt},
      {"0-100 6 0 0", std::nullopt},
      {"0-01 6 300 0", std::nullopt},
      {"0-01 x 0 0", std::nullopt},
      {"0-01 6 -1 0", std::nullopt},
      {"// 0-01 6 0 0", std::nullopt},
      {"", std::nullopt},
  };
  for (const Line& line : lines) {
    ItemValueTable table;
    ItemValueTable::parse_line(table, line.text);
    if (!line.entry) {
      EXPECT_TRUE(table.by_code.empty()) << line.text;
      continue;
    }
    ASSERT_EQ(table.by_code.size(), 1U) << line.text;
    EXPECT_EQ(table.by_code.at(line.entry->first), line.entry->second) << line.text;
  }
}

TEST(ItemValueText, ParseDropsCarriageReturnsAndLaterLinesReplace) {
  // 0-00 comes twice and the later line wins; the last line counts although it has no line break.
  const auto table = ItemValueTable::parse("// key\r\n0-00 6 0 0\r\n0-01 7 0 0\n0-00 9 1 0");
  ASSERT_EQ(table.by_code.size(), 2U);
  EXPECT_EQ(table.by_code.at({0, 0}), (ItemValue{9, 0, true}));
  EXPECT_EQ(table.by_code.at({0, 1}).req_level, 7);
}

TEST(ItemValueText, BuiltInTextKeepsItsFormAndTellingRows) {
  const std::string_view text = embedded::as_text(embedded::item_values_text());
  for (const char* row : {"0-00      6     0            0   // 波刃剑\n", "0-09     32     1            0   // 背叛者\n",
                          "E-0D     25     0            0   // 祝福宝石\n", "F-03      5     0          300   // 火球术\n",
                          "C-0B      3     0          150   // 召唤之石\n"}) {
    EXPECT_NE(text.find(row), std::string_view::npos) << row;
  }
  EXPECT_NE(text.find("\n// key   req_level  two_handed  fixed_value   // name\n"), std::string_view::npos);

  const ItemValueTable& table = built_in_item_values();
  std::map<std::uint8_t, int> per_group;
  for (const auto& [code, value] : table.by_code) {
    ++per_group[code.group];
    // Group 15 and most of group 12 from index 7 carry their price in the text. The others have 0
    // there and get theirs from value(), as {12, 15} does with 40,000 further down.
    const bool priced_by_hand = code.group == 15 || (code.group == 12 && code.index >= 7 && code.index != 15 &&
                                                     (code.index < 36 || code.index > 39));
    EXPECT_EQ(value.fixed_value != 0, priced_by_hand) << int{code.group} << "-" << int{code.index};
    if (value.two_handed) {
      EXPECT_LE(code.group, 5);
    }
  }
  // The counts add up to 453, and comparing whole maps also fails on a group that is missing or
  // new.
  const std::map<std::uint8_t, int> expected{{0, 23},  {1, 9},   {2, 13},  {3, 11},  {4, 23},  {5, 14},
                                             {6, 17},  {7, 34},  {8, 39},  {9, 39},  {10, 39}, {11, 39},
                                             {12, 28}, {13, 34}, {14, 72}, {15, 19}};
  EXPECT_EQ(per_group, expected);
  EXPECT_EQ(table.by_code.at({15, 18}).fixed_value, 410000);
  EXPECT_EQ(table.by_code.at({12, 22}).fixed_value, 375000);
}

ItemValueTable table_of(ItemCode code, ItemValue value) {
  ItemValueTable table;
  table.by_code[code] = value;
  return table;
}

TEST(ItemValue, PriceCases) {
  struct Case {
    const char* name;
    ItemValue entry;
    ItemSpec item;
    std::int64_t value;
  };
  const ItemValue sword{6, 0, false};
  // Prices are rounded down in steps that grow with the price: 99 stays, 999 gives 990 and 1150
  // gives 1100. The sword's 240 includes a cut for one-handed weapons, as the same level costs 300
  // two-handed or as armour. Option levels 1 and 4 raise the price, 5 and 7 do not.
  const Case cases[] = {
      {"plain one-handed sword", sword, {.group = 0}, 240},
      {"one excellent option", sword, {.group = 0, .excellent = 0x01}, 13800},
      {"skill option", sword, {.group = 0, .skill = true}, 610},
      {"luck", sword, {.group = 0, .luck = true}, 300},
      {"option level 1", sword, {.group = 0, .option = 1}, 390},
      {"option level 4", sword, {.group = 0, .extra_option = true}, 1600},
      {"option level 5 adds nothing", sword, {.group = 0, .option = 1, .extra_option = true}, 240},
      {"option level 7 adds nothing", sword, {.group = 0, .option = 3, .extra_option = true}, 240},
      {"two-handed keeps its whole price", {6, 0, true}, {.group = 0}, 300},
      {"armour keeps its whole price", sword, {.group = 7}, 300},
      {"level 5 adds its step", sword, {.group = 0, .level = 5}, 4100},
      {"wings", {100, 0, false}, {.group = 12, .index = 1}, 55'400'000},
      {"capped at 3,000,000,000", {100, 0, false}, {.group = 12, .index = 1, .excellent = 0x3F}, 3'000'000'000},
      {"the horn's bits are no options", sword, {.group = 13, .index = 37, .excellent = 0x3F}, 300},
      {"fixed 1150", {0, 1150, false}, {.group = 15}, 1100},
      {"fixed 300", {0, 300, false}, {.group = 15}, 300},
      {"fixed 45", {0, 45, false}, {.group = 15}, 45},
      {"fixed 99", {0, 99, false}, {.group = 15}, 99},
      {"fixed 999", {0, 999, false}, {.group = 15}, 990},
  };
  for (const Case& c : cases) {
    const ItemRecord item = make_item(c.item);
    EXPECT_EQ(ItemValueTable::value(table_of(item.code(), c.entry), item), c.value) << c.name;
  }
}

TEST(ItemValue, FixedPricesAndUnknownCodes) {
  const ItemValueTable& built_in = built_in_item_values();
  // The text lists {14, 13} with a fixed value of 0, so its 100,000 comes from value() itself; the
  // 300 of {15, 3} and the 150 of {12, 11} are the text's own figures.
  const std::pair<ItemSpec, std::int64_t> cases[] = {
      {{.group = 12, .index = 15}, 40'000}, {{.group = 14, .index = 13}, 100'000}, {{.group = 14, .index = 14}, 70'000},
      {{.group = 14, .index = 16}, 0},      {{.group = 14, .index = 22}, 450'000}, {{.group = 15, .index = 3}, 300},
      {{.group = 12, .index = 11, .level = 3}, 150}, {{.group = 9, .index = 200}, 0},
  };
  for (const auto& [spec, value] : cases) EXPECT_EQ(ItemValueTable::value(built_in, make_item(spec)), value);
  // {14, 16} is listed, so its 0 above is a price and not the answer for an unknown code such as
  // {9, 200}.
  EXPECT_TRUE(built_in.by_code.contains({14, 16}));
  EXPECT_EQ(ItemValueTable::value(ItemValueTable{}, make_item({.group = 0})), 0);
}

TEST(BoxRate, SumOverTwentyThousandClampedTo100) {
  ItemValueTable table;
  table.by_code[{15, 0}] = {0, 30'000, false};
  table.by_code[{15, 1}] = {0, 2'500'000, false};
  const std::vector<ItemRecord> two_small{make_item({.group = 15, .index = 0}), make_item({.group = 15, .index = 0})};
  const std::vector<ItemRecord> big{make_item({.group = 15, .index = 1})};
  const std::vector<ItemRecord> huge{make_item({.group = 15, .index = 1}), make_item({.group = 15, .index = 1})};
  // Two prices of 30,000 make 60,000, and 60,000 / 20,000 is 3. The single 2,500,000 would be 125
  // and is held at 100.
  EXPECT_EQ(ItemValueTable::box_rate(table, two_small), 3);
  EXPECT_EQ(ItemValueTable::box_rate(table, big), 100);
  EXPECT_EQ(ItemValueTable::box_rate(table, huge), 100);
  EXPECT_EQ(ItemValueTable::box_rate(table, {}), 0);
  // An empty table gives no rate at all, unlike the empty box above, whose rate is a real 0.
  EXPECT_EQ(ItemValueTable::box_rate(ItemValueTable{}, big), std::nullopt);
}

}  // namespace
}  // namespace ovrid_gui::items
