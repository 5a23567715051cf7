/*
 * Checks what happens to a typed chat line: how it is remembered, whether it goes out as a
 * whisper, whether it is a moving command and which channel its first byte picks. The history is
 * the only part with state, a list of lines plus a browsing position and the unfinished text, so
 * the order of push and step matters there. The other functions work on the string alone. They
 * differ on white space: line_action trims message and target, while classify_line reads the raw
 * first byte.
 */
#include <gtest/gtest.h>

#include "chat/input_history.hpp"
#include "chat/line_rules.hpp"
#include "text/utf8.hpp"

namespace ovrid_gui::chat {
namespace {

TEST(InputHistory, UpShowsTheNewestAndDownGivesBackTheTypedText) {
  InputHistory history;
  history.push("first");
  history.push("second");
  EXPECT_EQ(history.step("typing", true), "second");
  // Only the step that starts browsing saves the text passed in, so "second" does not replace the
  // saved "typing".
  EXPECT_EQ(history.step("second", true), "first");
  EXPECT_EQ(history.step("first", true), std::nullopt);  // past the oldest: nothing moves
  // The position counts from 0 at the newest line, and the refused step left it at the oldest.
  EXPECT_EQ(history.browse(), 1u);
  EXPECT_EQ(history.step("first", false), "second");
  // Stepping down from the newest line ends browsing and hands back the saved text, so one more
  // step down has nothing to give.
  EXPECT_EQ(history.step("second", false), "typing");
  EXPECT_EQ(history.browse(), std::nullopt);
  EXPECT_EQ(history.step("typing", false), std::nullopt);
}

TEST(InputHistory, KeepsSevenTrimmedDistinctLinesNewestFirst) {
  InputHistory history;
  for (const char* line : {"a", "b", "c", "d", "e", "f", "g"}) history.push(line);
  // Once trimmed this equals the stored "b", which moves to the front instead of appearing twice.
  // A line of white space alone is not kept.
  history.push("  b\u3000");  // full-width space from Chinese input counts as white space
  history.push("   ");
  EXPECT_EQ(history.entries(), (std::deque<std::string>{"b", "g", "f", "e", "d", "c", "a"}));
  // An eighth distinct line drops the oldest, "a", and leaves "c" last.
  history.push("h");
  EXPECT_EQ(history.entries().size(), 7u);
  EXPECT_EQ(history.entries().back(), "c");
}

TEST(InputHistory, PushEndsBrowsing) {
  InputHistory history;
  history.push("x");
  (void)history.step("", true);
  // Sending a line drops the position and the saved text, so a step down afterwards finds nothing.
  history.push("y");
  EXPECT_EQ(history.browse(), std::nullopt);
  EXPECT_EQ(history.step("", false), std::nullopt);
}

TEST(LineAction, WhispersToATargetUnlessTheLineIsACommand) {
  struct Case {
    const char* message;
    const char* target;
    std::optional<Outgoing> expected;
  };
  // The first value of the result is the whisper target. A leading slash sets it aside, and a
  // message that trims to nothing gives no result even with a target.
  const Case cases[] = {
      {"  hi  ", "", Outgoing{std::nullopt, "hi"}},
      {"hi", " Bob ", Outgoing{"Bob", "hi"}},
      {"/move 10 20", "Bob", Outgoing{std::nullopt, "/move 10 20"}},
      {"你好\u3000", "剑士", Outgoing{"剑士", "你好"}},
      {"  ", "Bob", std::nullopt},
      {"", "", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(line_action(c.message, c.target), c.expected) << c.message;
}

TEST(MoveCommand, KnowsTheMovingWordsByteForByte) {
  struct Case {
    const char* line;
    bool moves;
  };
  // The words "/gm", "/tss" and "/favo" need a second word before they count, and for "/gm" it
  // must itself be a moving word. Several plain spaces may separate the two.
  const Case cases[] = {
      {"/move", true},        {"/move 10 20", true},  {"/移动 1 2", true},     {"/千里追袭 Bob", true},
      {"/gm move", true},     {"/gm  trace x", true}, {"/tss go", true},       {"/favo go now", true},
      {"/gm", false},         {"/Move", false},       {"/movex", false},       {"/tss", false},
      {"/gm movex", false},   {"move", false},        {"/tss\u3000go", false},  // the word ends at a plain space
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(is_move_command(c.line), c.moves) << c.line;
}

TEST(ClassifyLine, TakesOnePrefixByteAndTrimsNothing) {
  EXPECT_EQ(classify_line("~hello").channel, ChatChannel::Party);
  EXPECT_EQ(classify_line("~hello").rest, "hello");
  EXPECT_EQ(classify_line("~").rest, "");
  // Only the first "@" is the prefix, so the second stays in the text. Likewise a space before "~"
  // leaves the line in the normal channel.
  EXPECT_EQ(classify_line("@@ hi").channel, ChatChannel::Guild);
  EXPECT_EQ(classify_line("@@ hi").rest, "@ hi");
  EXPECT_EQ(classify_line(" ~x").channel, ChatChannel::Normal);
  EXPECT_EQ(classify_line("").rest, "");
}

TEST(TrimWhiteSpace, UnicodeSpacesGoAndBrokenBytesStay) {
  EXPECT_EQ(text::trim_white_space("\u3000 a b\u00a0\n"), "a b");
  EXPECT_EQ(text::trim_white_space("\u2028\u3000"), "");
  // The byte 0xff is not valid UTF-8, so it is no white space and must survive while the spaces
  // around it go.
  EXPECT_EQ(text::trim_white_space(" \xff "), "\xff");
  EXPECT_EQ(text::first_word("\u3000 go  on"), "go");
}

}  // namespace
}  // namespace ovrid_gui::chat
