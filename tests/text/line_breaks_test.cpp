// Rows of a Chinese text no wider than a width: any two characters may part, except that closing
// punctuation never begins a row and opening punctuation never ends one.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/line_breaks.hpp"
#include "text/utf8.hpp"

namespace ovrid_gui::text {
namespace {

// Every character 10 wide, as a fixed-width font would lay it out.
float ten_each(std::string_view text) {
  float width = 0;
  for (std::size_t at = 0; at < text.size(); at += std::max<std::size_t>(1, utf8_sequence_length(text.substr(at)))) {
    width += 10;
  }
  return width;
}

std::vector<std::string> rows_of(std::string_view text, float width) {
  std::vector<std::string> rows;
  for (const std::string_view row : break_into_rows(text, ten_each, width)) rows.emplace_back(row);
  return rows;
}

TEST(LineBreaks, CharactersPartAnywhereButAroundPunctuation) {
  struct Case {
    const char* name;
    std::string text;
    float width;
    std::vector<std::string> rows;
  };
  const Case cases[] = {
      {"fits", "尚未加入战盟", 60, {"尚未加入战盟"}},
      {"between any two characters", "尚未加入战盟", 40, {"尚未加入", "战盟"}},
      {"a closing bracket takes the character before it along",
       "创建战盟（100级以上）",
       110,
       {"创建战盟（100级以", "上）"}},
      {"a comma never starts a row", "左键点击，选择入盟", 40, {"左键点", "击，选择", "入盟"}},
      {"an opening bracket never ends a row", "战盟（100级）", 30, {"战盟", "（10", "0级）"}},
      {"a row too narrow for two still takes one character", "「入」", 10, {"「", "入", "」"}},
      {"empty", "", 40, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(rows_of(c.text, c.width), c.rows) << c.name;
}

}  // namespace
}  // namespace ovrid_gui::text
