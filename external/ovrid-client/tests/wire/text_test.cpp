/*
 * Pins the text rules at the border between the program's UTF-8 and the server's GBK: encoding,
 * decoding of fixed-size fields, trimming, and the checks on names, letters, chat lines and
 * whisper targets. The checks measure length in GBK bytes, not characters, and give an error value
 * for the first rule broken. Many cases break two rules at once, so they fix the order of the
 * rules as well as the rules themselves. The last test holds the wording of the errors.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ovrid_client/proto/text.hpp"

namespace ovrid_client::proto {
namespace {

using Bytes = std::vector<std::uint8_t>;

std::string repeat(std::string_view piece, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

TEST(EncodeGbk, EncodesAsciiChineseAndEuroRefusesOthers) {
  EXPECT_EQ(encode_gbk("abc"), (Bytes{'a', 'b', 'c'}));
  EXPECT_EQ(encode_gbk("中文"), (Bytes{0xD6, 0xD0, 0xCE, 0xC4}));
  EXPECT_EQ(encode_gbk("€"), (Bytes{0x80}));
  // Empty text is a successful, empty result and not a refusal.
  EXPECT_EQ(encode_gbk(""), Bytes{});
  EXPECT_FALSE(encode_gbk("a😀"));
  // The literal is split because a, b and c are hex digits and would be read as part of the \x
  // escape.
  EXPECT_FALSE(encode_gbk("\xFF" "abc"));  // not UTF-8
}

TEST(DecodeGbkField, CutsDecodesAndTrims) {
  struct Case { Bytes field; std::string text; };
  // The opening bytes choose the decoding: EF BB BF means UTF-8, FF FE and FE FF mean UTF-16,
  // anything else is read as GBK. The end is sought in units of that encoding: after FF FE, the
  // bytes 61 00 00 62 00 form the units 0061 and 6200 and a stray byte, so the two adjacent zeros
  // end nothing and the stray byte becomes U+FFFD. A malformed UTF-8 sequence gives one U+FFFD for
  // each of its bytes here, six for the six-byte form.
  const Case cases[] = {
      {{'a', 'b', 'c', 0, 0, 0, 0, 0, 0, 0}, "abc"},
      {{'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j'}, "abcdefghij"},  // no zero: whole field
      {{'a', 0, 'b'}, "a"},
      {{' ', 0xD6, 0xD0, ' ', 0}, "中"},
      {{0x80}, "€"},
      {{'a', 0xFF, 'b'}, "a\uFFFDb"},                       // malformed byte, decoding goes on
      {{0xD6, 0x20, 0x21}, "\uFFFD !"},                      // a lead byte before ASCII
      {{'a', 0xD6}, "a\uFFFD"},                             // cut short at the end
      {{0xEF, 0xBB, 0xBF, 0xE4, 0xB8, 0xAD, 0}, "中"},      // UTF-8 mark
      {{0xEF, 0xBB, 0xBF, 'a', 0xC0, 'b'}, "a\uFFFDb"},
      {{0xEF, 0xBB, 0xBF, 0xFC, 0xA7, 0xA6, 0xA6, 0xA6, 0xA4}, repeat("\uFFFD", 6)},  // no six-byte forms
      {{0xEF, 0xBB, 0xBF, 0xED, 0xA0, 0x80}, repeat("\uFFFD", 3)},                   // no surrogates
      {{0xFF, 0xFE, 'a', 0, 'b', 0, 0, 0, 'c', 0}, "ab"},   // UTF-16LE, cut at aligned 00 00
      {{0xFE, 0xFF, 0, 'a', 0x4E, 0x2D, 0, 0}, "a中"},      // UTF-16BE
      {{0xFF, 0xFE, 'a', 0, 0, 'b', 0}, "a\u6200\uFFFD"},  // 00 00 across units is no end
      {{0xFF, 0xFE, 0x00, 0xD8, 'a', 0}, "\uFFFDa"},        // lone surrogate
      {{}, ""},
      {{0, 'a'}, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(decode_gbk_field(c.field), c.text) << testing::PrintToString(c.field);
  }
}

TEST(TrimWhiteSpace, RemovesUnicodeWhiteSpaceOnly) {
  // The inner space stays; only the two ends are trimmed.
  EXPECT_EQ(trim_white_space(" \t\u3000abc d\u00A0\n"), "abc d");
  EXPECT_EQ(trim_white_space("\x01" "a"), "\x01" "a");  // a control is not White_Space
  EXPECT_EQ(trim_white_space("   "), "");
}

TEST(CheckCharacterName, RulesInOrder) {
  struct Case { std::string name; std::optional<NameError> error; };
  // The order shown is GBK before length, and length before white space: the last case has 12
  // bytes and a trailing space, yet reports its length. A Chinese character takes two bytes, so
  // five fill the limit of 10 and six make 12. Names are not trimmed first, and the control 0x7F
  // counts as white space.
  const Case cases[] = {
      {"abc", std::nullopt},
      {"", NameError::Empty},
      {"abcdefghijk", NameError::too_long(11)},
      {"中文中文中", std::nullopt},
      {"中文中文中文", NameError::too_long(12)},
      {"abc ", NameError::HasWhitespace},
      {"a\u3000b", NameError::HasWhitespace},
      {"a\x7F" "b", NameError::HasWhitespace},
      {"12345", NameError::AllDigits},
      {"1234a", std::nullopt},
      {"１２３", std::nullopt},  // full-width digits are not ASCII digits
      {"ab😀", NameError::NotGbk},
      {"😀😀😀", NameError::NotGbk},  // 12 bytes of UTF-8: NotGbk comes before the length
      {"abcdefghijk ", NameError::too_long(12)},
  };
  for (const Case& c : cases) {
    const auto result = check_character_name(c.name);
    if (c.error) {
      // Stops the test here, since error() may not be read from a result that holds a value.
      ASSERT_FALSE(result) << c.name;
      EXPECT_EQ(result.error(), *c.error) << c.name;
    } else {
      EXPECT_TRUE(result) << c.name;
    }
  }
}

TEST(CheckTexts, TargetNamesAndLetters) {
  EXPECT_TRUE(check_target_name("12345"));  // no digit rule
  EXPECT_EQ(check_target_name("").error(), TextError::Empty);
  EXPECT_EQ(check_target_name("a b").error(), TextError::HasWhitespace);
  // The second number is the limit, which TextError carries because it differs between kinds of
  // text.
  EXPECT_EQ(check_target_name("abcdefghijk").error(), TextError::too_long(11, 10));
  EXPECT_EQ(check_target_name("a😀").error(), TextError::NotGbk);

  EXPECT_TRUE(check_letter_title(repeat("a", 31)));
  EXPECT_EQ(check_letter_title(repeat("a", 32)).error(), TextError::too_long(32, 31));
  EXPECT_TRUE(check_letter_title("a b"));  // white space is allowed in texts
  EXPECT_TRUE(check_letter_body(repeat("中", 500)));
  // 500 characters of two bytes fill the 1000 exactly; one more letter makes 1001.
  EXPECT_EQ(check_letter_body(repeat("中", 500) + "a").error(), TextError::too_long(1001, 1000));
  EXPECT_EQ(check_gbk_text("", 5).error(), TextError::Empty);
}

TEST(CheckChatLine, RulesInOrder) {
  // Success hands back the encoded line; the flag says whether the line is meant as a command.
  EXPECT_EQ(check_chat_line(repeat("a", 59), false), Bytes(59, 'a'));
  EXPECT_EQ(check_chat_line(repeat("a", 60), false).error(), ChatError::too_long(60));
  EXPECT_EQ(check_chat_line("   ", false).error(), ChatError::NothingToSay);
  // Emptiness is checked before the missing slash.
  EXPECT_EQ(check_chat_line("", true).error(), ChatError::NothingToSay);
  EXPECT_EQ(check_chat_line("/move", false).error(), ChatError::LooksLikeCommand);
  // Only the very first character decides what is a command, so a leading space lets this pass as
  // chat and makes it fail as a command below. The space is kept in the result.
  EXPECT_EQ(check_chat_line(" /move", false), (Bytes{' ', '/', 'm', 'o', 'v', 'e'}));
  EXPECT_EQ(check_chat_line(" /move", true).error(), ChatError::CommandWithoutSlash);
  EXPECT_EQ(check_chat_line("/move ", true), (Bytes{'/', 'm', 'o', 'v', 'e', ' '}));
  EXPECT_EQ(check_chat_line("/😀", false).error(), ChatError::LooksLikeCommand);  // slash before GBK
  EXPECT_EQ(check_chat_line("hi😀", false).error(), ChatError::NotGbk);
  // 30 characters of two bytes make 60, one over the limit.
  EXPECT_EQ(check_chat_line(repeat("中", 30), false).error(), ChatError::too_long(60));
}

TEST(CheckWhisperName, TrimsThenChecksTheName) {
  // The trimmed name is what comes back, unlike chat lines, which keep their spaces.
  EXPECT_EQ(check_whisper_name(" abc "), "abc");
  EXPECT_EQ(check_whisper_name("a b").error(), ChatError::BadWhisperName);
  // The digit rule for character names applies here, though check_target_name accepts the same
  // text. Whatever rule a name breaks in these cases, the caller sees the one error.
  EXPECT_EQ(check_whisper_name("12345").error(), ChatError::BadWhisperName);
  EXPECT_EQ(check_whisper_name("  ").error(), ChatError::BadWhisperName);
}

TEST(TextErrors, Texts) {
  EXPECT_EQ(NameError(NameError::Empty).to_string(), "empty");
  EXPECT_EQ(NameError::too_long(11).to_string(), "11 GBK bytes, at most 10");
  EXPECT_EQ(NameError(NameError::NotGbk).to_string(), "has characters GBK cannot encode");
  EXPECT_EQ(NameError(NameError::HasWhitespace).to_string(), "has whitespace");
  EXPECT_EQ(NameError(NameError::AllDigits).to_string(), "is all digits");
  EXPECT_EQ(TextError(TextError::Empty).to_string(), "empty");
  EXPECT_EQ(TextError::too_long(32, 31).to_string(), "32 GBK bytes, at most 31");
  EXPECT_EQ(TextError(TextError::NotGbk).to_string(), "has characters GBK cannot encode");
  EXPECT_EQ(TextError(TextError::HasWhitespace).to_string(), "has whitespace");
  // This one and ClientStopped come from none of the checks tested above; only their wording is
  // held here.
  EXPECT_EQ(ChatError(ChatError::NotInWorld).to_string(), "not in the world");
  EXPECT_EQ(ChatError(ChatError::NothingToSay).to_string(), "nothing to say");
  EXPECT_EQ(ChatError::too_long(60).to_string(), "line is 60 bytes, at most 59");
  EXPECT_EQ(ChatError(ChatError::LooksLikeCommand).to_string(), "line starts with '/', a server command");
  EXPECT_EQ(ChatError(ChatError::CommandWithoutSlash).to_string(), "a command starts with '/'");
  EXPECT_EQ(ChatError(ChatError::NotGbk).to_string(), "line has characters GBK cannot encode");
  EXPECT_EQ(ChatError(ChatError::BadWhisperName).to_string(), "not a character name to whisper to");
  EXPECT_EQ(ChatError(ChatError::ClientStopped).to_string(), "client stopped");
}

}  // namespace
}  // namespace ovrid_client::proto
