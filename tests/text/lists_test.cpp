/*
 * Checks two text helpers against expected lists written out in full: the making of coloured
 * tooltip lines from class names or plain texts, and the lookup of a named entry in groups. Each
 * test builds its own data.
 */
#include <gtest/gtest.h>

#include "text/named_list.hpp"
#include "text/tooltip_lines.hpp"

namespace ovrid_gui::text {
namespace {

TEST(TooltipLines, UsableByAndPlainLinesKeepOrderAndColour) {
  const std::vector<std::string> classes{"法师", "剑士"};
  EXPECT_EQ(usable_by_lines(classes),
            (std::vector<TooltipLine>{{"法师可以使用", 0xff5050ff}, {"剑士可以使用", 0xff5050ff}}));
  // An empty text must still give a coloured line of its own, while an empty list gives no lines
  // at all.
  const std::vector<std::string> texts{"a", ""};
  EXPECT_EQ(plain_lines(texts), (std::vector<TooltipLine>{{"a", 0xffffb48c}, {"", 0xffffb48c}}));
  EXPECT_TRUE(usable_by_lines({}).empty());
}

TEST(NamedList, FirstMatchByGroupEntryOrBoth) {
  const std::vector<NamedGroup> groups{
      {"swords", {{1, "short", 10}, {2, "long", 20}}},
      {"staffs", {{1, "long", 30}, {2, "Long", 40}}},
  };
  struct Case {
    std::optional<std::string_view> group, entry;
    std::optional<std::uint64_t> value;  // of the entry found
  };
  const Case cases[] = {
      {"staffs", std::nullopt, 30},  // group only: its first entry
      {std::nullopt, "long", 20},    // entry only: the first group that has it
      {"staffs", "long", 30},
      {"staffs", "Long", 40},        // byte for byte, case counts
      {"staffs", "short", std::nullopt},
      {"bows", std::nullopt, std::nullopt},
      {std::nullopt, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    const auto found = find_by_name(groups, c.group, c.entry);
    // Both sides have to agree here before `*c.value` is read below; a name that was not given
    // prints as "-".
    ASSERT_EQ(found.has_value(), c.value.has_value()) << c.group.value_or("-") << "/" << c.entry.value_or("-");
    if (found) {
      EXPECT_EQ(found->entry->value, *c.value);
    }
  }
  // Both groups have a "long", so the group returned with the entry tells which one was chosen.
  EXPECT_EQ(find_by_name(groups, std::nullopt, "long")->group->name, "swords");
}

}  // namespace
}  // namespace ovrid_gui::text
