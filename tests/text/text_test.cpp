/*
 * Checks the text helpers on small literal inputs: hex both ways, UTF-8 validity and character
 * boundaries, number formatting, token reading and the listing of folders. The tokenizer tests
 * read one token after another from the same object, so their expectations depend on the order of
 * the calls. The file list tests work in a temporary folder which they fill first and remove at
 * the end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>

#include "text/file_list.hpp"
#include "text/hex.hpp"
#include "text/numbers.hpp"
#include "text/utf8.hpp"

namespace ovrid_gui::text {
namespace {

TEST(Hex, BothWays) {
  const std::vector<std::uint8_t> bytes{0x00, 0xff, 0x10, 0x0a};
  // The "x" already there shows that hex_lower appends and does not overwrite.
  std::string out = "x";
  hex_lower(bytes, out);
  EXPECT_EQ(out, "x00ff100a");
  EXPECT_EQ(hex_string({}), "");
  EXPECT_EQ(decode_hex("00FF100a"), bytes);
  EXPECT_EQ(decode_hex(""), std::vector<std::uint8_t>{});
  // An odd length, letters past f, a space, and a two-byte character whose even length does not
  // save it.
  for (const char* bad : {"abc", "zz", "0g", " 0", "\xc3\xa9"}) EXPECT_EQ(decode_hex(bad), std::nullopt) << bad;
}

TEST(Utf8, Validity) {
  struct Case {
    std::string bytes;
    bool valid;
  };
  // The refused ones are cut short, overlong (C0 AF), a surrogate (ED A0 80 is U+D800), above
  // U+10FFFF (F4 90 80 80 is U+110000), or a byte that cannot begin a character.
  const Case cases[] = {
      {"", true},           {"plain", true},          {"\xc3\xa9", true},       {"\xe5\x8b\x87", true},
      {"\xf0\x9f\x98\x80", true}, {"\xc3", false},    {"\xc0\xaf", false},      {"\xe0\x80\xaf", false},
      {"\xed\xa0\x80", false},    {"\xf4\x90\x80\x80", false}, {"\xff", false}, {"a\x80", false},
  };
  for (const auto& c : cases) EXPECT_EQ(is_utf8(c.bytes), c.valid) << testing::PrintToString(c.bytes);
  // The text is three bytes long: 1 starts the second character, 2 is inside it, and 3, the end,
  // still counts as a boundary. An index past the end does not.
  EXPECT_TRUE(is_char_boundary("a\xc3\xa9", 1));
  EXPECT_FALSE(is_char_boundary("a\xc3\xa9", 2));
  EXPECT_TRUE(is_char_boundary("a\xc3\xa9", 3));
  EXPECT_FALSE(is_char_boundary("a", 2));
}

TEST(Numbers, NumberText) {
  // Zero gives an empty text, not "0".
  EXPECT_EQ(number_text(0), "");
  EXPECT_EQ(number_text(1000), "1000");
  EXPECT_EQ(number_text(4294967295u), "4294967295");
}

TEST(Numbers, IntTokens) {
  // U+3000 (ideographic space) separates tokens like any other white space.
  Tokenizer tokens("12\t-3\n +7\xe3\x80\x80" "2147483647 ");
  for (std::int32_t expected : {12, -3, 7, 2147483647}) EXPECT_EQ(next_int(tokens), expected);
  // Running out of tokens is no error: the result holds an empty optional. The trailing space does
  // not count as one more token.
  EXPECT_EQ(next_int(tokens), std::nullopt);

  // One sign at most, digits to the end of the token, and only ASCII ones: the last text is a
  // full-width 1. 2147483648 is one above the largest int32.
  for (const char* bad : {"1e3", "+", "-", "+-3", "++3", "2147483648", "12a", "\xef\xbc\x91"}) {
    Tokenizer one(bad);
    EXPECT_EQ(next_int(one).error(), TokenError::NotANumber) << bad;
  }
}

TEST(Numbers, FloatTokens) {
  Tokenizer tokens("1.5 -2 +0.25 1e3");
  // These values are exact in binary, so they can be compared with ==. The exponent that next_int
  // refuses is accepted here.
  for (float expected : {1.5f, -2.0f, 0.25f, 1000.0f}) EXPECT_EQ(next_float(tokens), expected);
  EXPECT_EQ(next_float(tokens), std::nullopt);
  Tokenizer bad("1.5x");
  EXPECT_FALSE(next_float(bad).has_value());
}

TEST(FileList, VisibleTxtFiles) {
  std::random_device random;
  const auto folder = std::filesystem::temp_directory_path() / ("kestro-list-" + std::to_string(random()));
  // A folder with a .txt name: it is visible, but txt_files must leave it out.
  std::filesystem::create_directories(folder / "x.txt");
  for (const char* name : {".hidden.txt", "A.TXT", "b.txt", "c.txt.bak"}) std::ofstream(folder / name) << "1";

  std::vector<std::string> visible;
  for (const auto& entry : visible_entries(folder)) visible.push_back(entry.name);
  // Sorting frees the comparison from the order in which the entries come.
  std::ranges::sort(visible);
  EXPECT_EQ(visible, (std::vector<std::string>{"A.TXT", "b.txt", "c.txt.bak", "x.txt"}));

  std::vector<std::string> texts;
  for (const auto& entry : txt_files(visible_entries(folder))) texts.push_back(entry.name);
  std::ranges::sort(texts);
  EXPECT_EQ(texts, (std::vector<std::string>{"A.TXT", "b.txt"}));

  EXPECT_TRUE(visible_entries(folder / "missing").empty());
  std::filesystem::remove_all(folder);
}

TEST(FileList, NameBytesThatAreNotTextAreReplaced) {
#if defined(_WIN32)
  GTEST_SKIP() << "Windows: its file names are UTF-16 text, none of bytes that are not text (and Wine keeps no lone "
                  "surrogate in one)";
#else
  std::random_device random;
  const auto folder = std::filesystem::temp_directory_path() / ("kestro-list-" + std::to_string(random()));
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "\xff.txt") << "1";
  const auto entries = txt_files(visible_entries(folder));
  ASSERT_EQ(entries.size(), 1u);
  // The shown name gets U+FFFD for the bad byte, while the path keeps the byte itself and so still
  // names the file on disk.
  EXPECT_EQ(entries[0].name, "\xef\xbf\xbd.txt");
  EXPECT_EQ(entries[0].path, folder / "\xff.txt");
  std::filesystem::remove_all(folder);
#endif
}

}  // namespace
}  // namespace ovrid_gui::text
