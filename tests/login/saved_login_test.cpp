/*
 * Checks how an account and password are scrambled, laid out as text and kept on disk. A field
 * becomes two hex digits per byte between 8 leading and 8 trailing digits that change from call to
 * call; two such lines form the text that the file functions save and load. The tests climb in
 * that order, so a failure among the fields can explain later ones. Reading is all or nothing: a
 * broken field, line or file gives nullopt.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>

#include "kit/temp_folder.hpp"
#include "login/saved_login.hpp"

namespace ovrid_gui::login {
namespace {

// Thirty characters, the length that auth_key() is also held to below.
constexpr std::string_view key = "abcdefghijklmnopqrstuvwxyz0123";

// Cuts off the 8 frame digits at each end, leaving the digits that depend on key and text. The
// line must have at least 16 characters, or the subtraction wraps round.
std::string middle(std::string_view line) { return std::string(line.substr(8, line.size() - 16)); }

bool is_lower_hex(std::string_view text) {
  return text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

TEST(AuthField, RoundTripsAnyUtf8Text) {
  // The last text is given its length because a literal would otherwise stop at its zero byte.
  for (std::string_view text : std::initializer_list<std::string_view>{"alice", "", "张三的账号", "pass word!\t~",
                                                                    std::string_view("\0\x7f", 2)}) {
    const std::string line = scramble_auth_field(key, text);
    // "alice" has 5 bytes, so 2 * 5 + 16 = 26 digits; the empty text still has its 16.
    EXPECT_EQ(line.size(), 2 * text.size() + 16);
    EXPECT_TRUE(is_lower_hex(line)) << line;
    EXPECT_EQ(unscramble_auth_field(key, line), std::string(text));
  }
}

// Hand-worked: with the key "A" the masks are 0x41 rotated left by r; the position mask is 0x9D.
TEST(AuthField, TransformsEachBytePositionWithItsMasks) {
  // Zero bytes let the masks show through: byte 0 is 0x41, and byte 1 is 0x82 (0x41 rotated left
  // by 1) XOR 0x9D, which is 0x1F.
  EXPECT_EQ(middle(scramble_auth_field("A", std::string_view("\0\0", 2))), "411f");
  // No key: only the position mask, (0x9D * i) mod 256.
  EXPECT_EQ(middle(scramble_auth_field("", std::string_view("\0\0\0", 3))), "009d3a");
  // Byte 8 takes K[0] again; byte 0 has K[0] alone.
  const std::string zeros(9, '\0');
  const std::string body = middle(scramble_auth_field(key, zeros));
  const auto byte = [&](int i) { return std::stoi(body.substr(2 * i, 2), nullptr, 16); };
  // 0x9D * 8 is 1256, or 232 mod 256. Taking that position mask off byte 8 must leave the same
  // value as byte 0.
  EXPECT_EQ(byte(8) ^ ((0x9D * 8) % 256), byte(0));
}

TEST(AuthField, FreshFrameDigitsAroundTheSameBody) {
  const std::string first = scramble_auth_field(key, "alice");
  const std::string second = scramble_auth_field(key, "alice");
  EXPECT_NE(first, second);
  EXPECT_EQ(middle(first), middle(second));
  EXPECT_EQ(scramble_auth_field(key, "").size(), 16u);
}

TEST(AuthField, ReadsUpperCaseAndIgnoresSurroundingWhiteSpace) {
  std::string line = scramble_auth_field(key, "alice");
  for (char& c : line) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  EXPECT_EQ(unscramble_auth_field(key, "  " + line + "\t\r\n"), "alice");
  // Trimming has to know the ideographic and no-break spaces as well as the ASCII ones.
  EXPECT_EQ(unscramble_auth_field(key, "\u3000" + line + "\u00a0"), "alice");
}

TEST(AuthField, BrokenLinesAreInvalid) {
  const std::string good = scramble_auth_field(key, "alice");
  std::string not_hex = good;
  // Index 10 lies past the 8 leading digits, so the bad digit is in the body.
  not_hex[10] = 'g';
  // The lengths 15 and 17 are one short of the bare frame and odd. The last case has 18 bytes, an
  // acceptable length, so it must be refused for its content.
  const std::string cases[] = {
      std::string(15, '0'),
      std::string(17, '0'),
      good.substr(0, good.size() - 1),
      not_hex,
      "0000000\xe5\xbc\xa0" "00000000",  // a character across the header's end
  };
  for (const std::string& line : cases) EXPECT_EQ(unscramble_auth_field(key, line), std::nullopt) << line;
  // Another key gives bytes that are not UTF-8 here.
  EXPECT_EQ(unscramble_auth_field("another key of thirty letters!", scramble_auth_field(key, "张三")), std::nullopt);
}

TEST(SavedLoginText, TwoLinesInEitherLineEnding) {
  const std::string text = format_saved_login(key, "alice", "s3cret");
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1);
  EXPECT_FALSE(text.ends_with('\n'));
  const SavedLogin expected{"alice", "s3cret"};
  EXPECT_EQ(parse_saved_login(key, text), expected);
  std::string crlf = text;
  // Turns the single line break into CR LF; the parse below then adds a final one as well.
  crlf.insert(crlf.find('\n'), "\r");
  EXPECT_EQ(parse_saved_login(key, crlf + "\r\n"), expected);
  EXPECT_EQ(parse_saved_login(key, text + "\nanything else"), expected);
  EXPECT_EQ(parse_saved_login(key, format_saved_login(key, "alice", "")), (SavedLogin{"alice", ""}));
}

TEST(SavedLoginText, OneBadLineLosesTheWhole) {
  const std::string account = scramble_auth_field(key, "alice");
  const std::string password = scramble_auth_field(key, "s3cret");
  // An empty second line is not an empty password: that would still be a line of 16 digits.
  for (const std::string& text : {account, account + "\n", account + "\n" + std::string(15, '0'),
                                  std::string(17, '0') + "\n" + password, std::string()}) {
    EXPECT_EQ(parse_saved_login(key, text), std::nullopt) << text;
  }
}

class SavedLoginFile : public testing::TempDirTest {};

TEST_F(SavedLoginFile, SavesOwnerOnlyAndLoadsBack) {
  const auto file = root() / "kestro-auth.txt";
  ASSERT_TRUE(save_login("alice", "s3cret", file, key));
  EXPECT_EQ(load_saved_login(file, key), (SavedLogin{"alice", "s3cret"}));
  struct stat info {};
  ASSERT_EQ(::stat(file.c_str(), &info), 0);
  // The mask drops the file type bits, leaving the permissions to compare.
  EXPECT_EQ(info.st_mode & 0777, 0600u);

  // Saving over an existing file must replace both fields and leave one entry in the folder.
  ASSERT_TRUE(save_login("bob", "", file, key));
  EXPECT_EQ(load_saved_login(file, key), (SavedLogin{"bob", ""}));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(root()), {}), 1) << "no temporary file is left";
  // The letter o is no hex digit, so "bob" could appear only if the account were written in the
  // clear.
  EXPECT_EQ(read(file).find("bob"), std::string::npos);
}

TEST_F(SavedLoginFile, MissingBrokenOrUnwritableFilesGiveNothing) {
  EXPECT_EQ(load_saved_login(root() / "none.txt", key), std::nullopt);
  EXPECT_EQ(load_saved_login(write("not-utf8.txt", "\xff\xfe\n\xff"), key), std::nullopt);
  EXPECT_EQ(load_saved_login(make_dir("a-folder"), key), std::nullopt);
  EXPECT_FALSE(save_login("alice", "pw", root() / "no-such-folder" / "kestro-auth.txt", key));
}

TEST(AuthKey, IsThirtyPrintableCharacters) {
  EXPECT_EQ(auth_key().size(), 30u);
  // Bytes above 0x7e fail whether char is signed or not: as negatives they miss the lower bound,
  // otherwise the upper.
  for (char c : auth_key()) EXPECT_TRUE(c >= 0x20 && c <= 0x7e);
  EXPECT_EQ(auth_file_path().filename(), "kestro-auth.txt");
}

}  // namespace
}  // namespace ovrid_gui::login
