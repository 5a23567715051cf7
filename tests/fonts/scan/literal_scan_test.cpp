// What the scan of a source takes for the program's own characters.

#include <gtest/gtest.h>

#include <set>
#include <string_view>

#include "fonts/scan/literal_scan.hpp"

namespace ovrid_gui::fonts {
namespace {

// Runs the literal scanner over short source snippets and compares the characters it collects.
// Results come back as a set, so order and repeats do not matter. Data texts go through scan_text,
// which fills the same kind of set but also takes characters outside quotes.
std::set<char32_t> scanned(std::string_view source) {
  std::set<char32_t> found;
  scan_literals(source, found);
  return found;
}

TEST(LiteralScan, TakesStringLiteralsOnly) {
  struct Case {
    std::string_view source;
    std::set<char32_t> found;
  };
  // ASCII is not expected in these sets, even from inside quotes, and the stray byte 0xFF becomes
  // U+FFFD. A digit separator or a quoted quote character must not shift where strings begin.
  const Case cases[] = {
      {R"(f("正在进入 " + name + "…");)", {U'正', U'在', U'进', U'入', U'…'}},
      {"// 注释里的字不算\nint a = 1; /* 也不算 */", {}},
      {R"(x = u8"★"; y = "\u2026\u00b7";)", {U'★', U'…', U'·'}},
      {"auto r = R\"(他说\"好\")\";", {U'他', U'说', U'好'}},
      {"auto r = R\"x(甲)\"乙)x\";", {U'甲', U'乙'}},
      {R"(const char* s = "a\"甲\\"; char q = '"'; g("乙");)", {U'甲', U'乙'}},
      {"constexpr int big = 1'209'599; h(\"丙\");", {U'丙'}},
      {"char c = '\\''; i(\"丁\");", {U'丁'}},
      {"\"ascii only\" \"#include\"", {}},
      {"\"\xff\"", {0xFFFD}},
  };
  for (const Case& c : cases) EXPECT_EQ(scanned(c.source), c.found) << c.source;
}

TEST(LiteralScan, AnUnclosedLiteralEndsAtItsLine) {
  // 乙 is left out because the newline has already closed the literal.
  EXPECT_EQ(scanned("\"甲\n乙\""), (std::set<char32_t>{U'甲'}));
  EXPECT_EQ(scanned("R\"(丙"), (std::set<char32_t>{U'丙'}));
  EXPECT_EQ(scanned("/* 丁"), std::set<char32_t>{});
}

TEST(LiteralScan, ADataTextGivesAllItsCharactersQuotedOrNot) {
  std::set<char32_t> found;
  scan_text("staves 5 1 angel_staff 天使杖 1 3 # 注\n\"引\"\xff", found);
  EXPECT_EQ(found, (std::set<char32_t>{U'天', U'使', U'杖', U'注', U'引', 0xFFFD}));
}

}  // namespace
}  // namespace ovrid_gui::fonts
