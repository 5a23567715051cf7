// The item art table and the picture look-up.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "items/item_maker.hpp"
#include "items/item_art.hpp"

namespace ovrid_gui::items {
namespace {

// Compares the item art table with figures written out by hand, so an entry added, dropped or
// moved to another category needs the same change here. An entry's category number is its position
// in item_art_categories(), and the table is sorted by that number. The first test walks the table
// to check this order and count each category, the second looks up single codes through
// item_art_entry(), and the third checks the drawing behind each entry.
TEST(ItemArt, CategoriesInOrderWithTheirEntries) {
  const std::pair<std::string_view, std::size_t> categories[] = {
      {"swords", 23}, {"axes", 9},     {"maces", 13},  {"spears", 11},  {"bows", 23},    {"staves", 14},
      {"shields", 17}, {"helms", 34},  {"armours", 39}, {"pants", 39},  {"gloves", 39},  {"boots", 39},
      {"wings", 12},  {"orbs", 12},    {"jewels", 9},  {"potions", 22}, {"scrolls", 11}, {"books", 19},
      {"jewelry", 14}, {"pets", 7},    {"misc", 47},
  };
  ASSERT_EQ(item_art_categories().size(), std::size(categories));
  std::vector<std::size_t> counts(std::size(categories), 0);
  std::uint8_t last = 0;
  for (const ItemArtEntry& entry : item_art_table()) {
    // This has to stop the test, since the category is used as an index into counts below; 21 or
    // more would write past its end.
    ASSERT_LT(entry.category, counts.size());
    EXPECT_GE(entry.category, last) << entry.look;
    last = entry.category;
    ++counts[entry.category];
  }
  for (std::size_t c = 0; c < std::size(categories); ++c) {
    EXPECT_EQ(item_art_categories()[c], categories[c].first);
    EXPECT_EQ(counts[c], categories[c].second) << categories[c].first;
  }
  EXPECT_EQ(item_art_table().size(), 453U);
}

TEST(ItemArt, EntriesTheGameNamesKeepTheirLooks) {
  const std::pair<ItemCode, std::string_view> looks[] = {
      {{0, 0}, "kris"},       {{0, 31}, "heaven_thunder_sword"}, {{4, 7}, "bolts"},      {{4, 15}, "arrows"},
      {{8, 0}, "bronze_armor"}, {{13, 30}, "lord_cape"},       {{12, 15}, "jewel_of_chaos"}, {{14, 15}, "zen"},
      {{13, 5}, "merle_claw"}, {{13, 37}, "tholax_horn"},      {{14, 83}, "treasure_seal_6"},
  };
  for (const auto& [code, look] : looks) {
    const ItemArtEntry* entry = item_art_entry(code);
    ASSERT_NE(entry, nullptr) << look;
    EXPECT_EQ(entry->look, look);
  }
  // The category does not follow from the item group: {13, 30} is filed under wings at position
  // 12, and {12, 22} under scrolls at position 16.
  EXPECT_EQ(item_art_categories()[item_art_entry({13, 30})->category], "wings");
  EXPECT_EQ(item_art_categories()[item_art_entry({12, 22})->category], "scrolls");
}

TEST(ItemArt, EveryPictureIsAWholeGridOfPictureLetters) {
  std::set<std::pair<std::uint8_t, std::string_view>> looks;
  for (const ItemArtEntry& entry : item_art_table()) {
    // emplace() reports false for a pair already seen, so a look may occur once in a category but
    // may come back in another.
    EXPECT_TRUE(looks.emplace(entry.category, entry.look).second) << entry.look;
    const auto rows = entry.picture.rows;
    // At least 7 rows also makes rows.front() below valid, as it may not be called on an empty
    // range.
    ASSERT_GE(rows.size(), 7U) << entry.look;
    ASSERT_LE(rows.size(), 19U) << entry.look;
    bool coloured = false;
    for (const std::string_view row : rows) {
      EXPECT_EQ(row.size(), rows.front().size()) << entry.look;
      EXPECT_EQ(row.find_first_not_of("oabcse."), std::string_view::npos) << entry.look;
      coloured = coloured || row.find_first_not_of('.') != std::string_view::npos;
    }
    EXPECT_TRUE(coloured) << entry.look;
    EXPECT_GE(rows.front().size(), 10U) << entry.look;
    EXPECT_LE(rows.front().size(), 20U) << entry.look;
    for (const std::uint32_t colour : entry.picture.palette) EXPECT_EQ(colour >> 24, 0xFFU) << entry.look;
  }
}

}  // namespace
}  // namespace ovrid_gui::items
