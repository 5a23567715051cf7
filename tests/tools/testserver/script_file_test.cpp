// The test server's script format: the words of the item, shop and trade steps, and lines that
// are not steps.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "script_file.hpp"

namespace ovrid_testserver {
namespace {

// Each line is parsed alone and must give exactly one step, so a line that parses but yields no
// step fails as well. The error text is read only when parsing failed.
TEST(ScriptFile, ReadsTheShopWarehouseAndTradeSteps) {
  const std::vector<std::string> lines{
      "world-entry 0 130 130 1 50000", "monsters 0x0201:240:131:131 7:3:140:141", "expect npc-talk 0x0201",
      "shop-list 0:0:1 1:6:3", "expect buy 1", "bought 14:6:3", "expect close-npc", "warehouse-list",
      "warehouse-zen 700 50000", "expect close-warehouse", "trade-asked Bob", "expect trade-answer 1",
      "trade-opened Bob 30", "expect trade-zen 500", "trade-zen-accepted", "expect trade-ok 1", "trade-ok-state 0",
      "trade-result 1", "expect trade-cancel",
  };
  for (const std::string& line : lines) {
    const auto steps = parse_script(line);
    EXPECT_TRUE(steps && steps->size() == 1) << line << ": " << (steps ? "" : steps.error());
  }
}

// The good "accept" in front puts the bad line second, so the expected message shows that lines
// are counted from 1 and that the refused one is quoted whole. The cases leave out operands or
// give unfit ones, such as 300 where a byte ends at 255.
TEST(ScriptFile, RefusesMalformedStepsNamingTheLine) {
  const std::vector<std::string> lines{
      "monsters",          "monsters 1:2:300:4", "shop-list 0:0",   "bought 14:6",     "expect buy",
      "expect trade-answer 2", "trade-result yes", "trade-opened Bob", "warehouse-zen 1", "world-entry 0 1 2 3 x",
  };
  for (const std::string& line : lines) {
    const auto steps = parse_script("accept\n" + line);
    ASSERT_FALSE(steps) << line;
    EXPECT_EQ(steps.error(), "line 2: not a step: " + line);
  }
}

}  // namespace
}  // namespace ovrid_testserver
