// The scene files' JSON reader: values, escapes, and every fault with its place.

#include <gtest/gtest.h>

#include <string>

#include "json.hpp"

namespace ovrid_gui::scene::json {
namespace {

TEST(Json, ReadsNestedValuesAndKeepsKeyOrder) {
  // The keys are deliberately not in alphabetical order, so a reader that sorted them would fail
  // the checks by index. One key is empty, which is allowed.
  const auto value = parse(R"( {"b": [1, -2.5e1, true, false, null], "a": {"x": "y"}, "": 0} )");
  ASSERT_TRUE(value.has_value());
  const Object* object = value->object();
  ASSERT_NE(object, nullptr);
  ASSERT_EQ(object->size(), 3u);
  EXPECT_EQ((*object)[0].key, "b");
  EXPECT_EQ((*object)[1].key, "a");
  const Array& list = *value->find("b")->array();
  ASSERT_EQ(list.size(), 5u);
  EXPECT_EQ(*list[1].number(), -25.0);
  EXPECT_EQ(*list[2].flag(), true);
  EXPECT_TRUE(std::holds_alternative<std::nullptr_t>(list[4].data));
  EXPECT_EQ(*value->find("a")->find("x")->text(), "y");
  EXPECT_EQ(value->find("missing"), nullptr);
  // The first element is a number: find on something that is not an object gives nullptr, just as
  // a missing key does.
  EXPECT_EQ(list[0].find("b"), nullptr);
}

TEST(Json, StringsUnescapeToUtf8) {
  // The escapes give characters of two, three and four bytes. The surrogate pair stands for one
  // character: 0x10000 + 0x3D * 0x400 + 0x200 = 0x1F600. Characters written directly pass through
  // unchanged.
  const auto value = parse(R"(["\"\\\/\b\f\n\r\t", "\u00e9\u4e2d", "\ud83d\ude00", "名字"])");
  ASSERT_TRUE(value.has_value());
  const Array& texts = *value->array();
  EXPECT_EQ(*texts[0].text(), "\"\\/\b\f\n\r\t");
  EXPECT_EQ(*texts[1].text(), "\xC3\xA9\xE4\xB8\xAD");
  EXPECT_EQ(*texts[2].text(), "\xF0\x9F\x98\x80");
  EXPECT_EQ(*texts[3].text(), "名字");
}

TEST(Json, FaultsNameTheirKindAndPlace) {
  struct Case {
    std::string text;
    JsonError error;
    std::size_t line, column;
  };
  // Lines and columns count from 1, and a new line starts the column again. An early end is placed
  // just after the last character: 7 characters give column 8. A lone surrogate is reported after
  // its four digits, bad UTF-8 at the first byte of the sequence, and a repeated key at its
  // opening quote.
  const Case cases[] = {
      {"", JsonError::UnexpectedEnd, 1, 1},
      {"{\"a\": 1", JsonError::UnexpectedEnd, 1, 8},
      {"[1,\n  2,\n  x]", JsonError::UnexpectedCharacter, 3, 3},
      {"[01]", JsonError::UnexpectedCharacter, 1, 3},
      {"[-]", JsonError::BadNumber, 1, 3},
      {"[1.]", JsonError::BadNumber, 1, 4},
      {"[1e+]", JsonError::BadNumber, 1, 5},
      {R"(["\q"])", JsonError::BadEscape, 1, 4},
      {R"(["\u12"])", JsonError::BadEscape, 1, 5},
      {R"(["\ud800x"])", JsonError::BadEscape, 1, 9},
      {R"(["\udc00"])", JsonError::BadEscape, 1, 9},
      {"[\"a\tb\"]", JsonError::ControlCharacter, 1, 4},
      {"[\"\xC0\xAF\"]", JsonError::NotUtf8, 1, 3},
      {"[\"\xED\xA0\x80\"]", JsonError::NotUtf8, 1, 3},
      {"[\"\xE5\x90\"]", JsonError::NotUtf8, 1, 3},
      {R"({"a": 1, "a": 2})", JsonError::DuplicateKey, 1, 10},
      {"[1] 2", JsonError::TrailingText, 1, 5},
      {"{\"a\" 1}", JsonError::UnexpectedCharacter, 1, 6},
      {"tru", JsonError::UnexpectedCharacter, 1, 1},
  };
  for (const Case& c : cases) {
    const auto value = parse(c.text);
    ASSERT_FALSE(value.has_value()) << c.text;
    EXPECT_EQ(value.error().error, c.error) << c.text << ": " << error_text(value.error().error);
    EXPECT_EQ(value.error().line, c.line) << c.text;
    EXPECT_EQ(value.error().column, c.column) << c.text;
  }
}

TEST(Json, NestingStopsAtSixtyFourLevels) {
  EXPECT_TRUE(parse(std::string(64, '[') + std::string(64, ']')).has_value());
  // Level 64 is still accepted, so the fault falls on bracket 65. The long run shows that reading
  // stops there and the nesting gets no deeper, however many brackets follow.
  const auto deep = parse(std::string(100000, '['));
  ASSERT_FALSE(deep.has_value());
  EXPECT_EQ(deep.error().error, JsonError::TooDeep);
  EXPECT_EQ(deep.error().column, 65u);
}

}  // namespace
}  // namespace ovrid_gui::scene::json
