// Look files: the picture, its colours and the attack lines, and every message a faulty file gets.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arts/builtin_looks.hpp"
#include "arts/parse/attack_lines.hpp"
#include "arts/parse/look_file.hpp"

namespace ovrid_gui::arts::parse {
namespace {

using namespace std::string_view_literals;

// The attack lines of the file, or the first message of the picture or of the attack lines.
std::expected<std::optional<AttackLines>, std::string> read(std::string_view file) {
  // The picture is parsed first and a fault there ends the reading, so the attack lines are only
  // looked at for a sound picture. Only the message is kept, not the LookError.
  const auto look = parse_look(file);
  if (!look) return std::unexpected(look.error().message);
  // The picture's size goes along because parts and grips are checked against its edges.
  const auto attack = parse_attacks(*look, look->width(), look->height());
  if (!attack) return std::unexpected(attack.error().message);
  return *attack;
}

// The cases also settle which fault wins. A second `o` line is reported as given twice even when
// its value is bad. Missing colours are looked for in the order of the letters, not of the
// picture: with "oe" above "ao" and neither colour given, `a` is named although `e` comes first. A
// part includes its right and bottom cells, so on a 3 by 2 picture a right edge of 3 or a bottom
// of 2 is already off, and so is a part whose edges are the wrong way round.
TEST(LookFile, EveryFaultHasItsMessage) {
  struct Case {
    // The UTF-16 cases hold zero bytes and need the sv suffix, which keeps the literal's whole
    // length; a plain literal would be cut at the first zero.
    std::string_view file;
    // Faults that belong to one line carry its number, counted from 1. Those that only show once
    // the whole file is read, such as a missing picture or a lunge with a grip, carry none.
    std::string_view message;
  };
  // A 3 by 2 picture whose middle column is clear: ".o." above "a.a".
  const Case cases[] = {
      {"\xFF\xFEo\0=\0"sv, "saved as UTF-16: save it as UTF-8"},
      {"\xFE\xFF\0o\0="sv, "saved as UTF-16: save it as UTF-8"},
      {"o = 101010\noo\n\xC3(\n", "line 3: not UTF-8 text"},
      {"o = 101010\no = 202020\noo\n", "line 2: colour of `o` given twice"},
      {"o = 101010\no = zz\noo\n", "line 2: colour of `o` given twice"},
      {"o = #10101\noo\n", "line 1: `#10101` is not RRGGBB or RRGGBBAA"},
      {"o = 1010101\noo\n", "line 1: `1010101` is not RRGGBB or RRGGBBAA"},
      {"o = 10101G\noo\n", "line 1: `10101G` is not RRGGBB or RRGGBBAA"},
      {"o = ##101010\noo\n", "line 1: `##101010` is not RRGGBB or RRGGBBAA"},
      {"O = 101010\noo\n", "line 1: unknown setting `O`"},
      {"o = 101010\n  size = 3\noo\n", "line 2: unknown setting `size`"},
      {"= 3\noo\n", "line 1: unknown setting ``"},
      {"o = 101010\no.O\n", "line 2, column 3: `O` (U+004F) is not one of .oabcse"},
      {"o = 101010\no.é.x\n", "line 2, column 3: `é` (U+00E9) is not one of .oabcse"},
      {"o = 101010\no\xE2\x80\x83o\n", "line 2, column 2: `\xE2\x80\x83` (U+2003) is not one of .oabcse"},
      {"o = 101010\no.\xF0\x9F\x98\x80\n", "line 2, column 3: `\xF0\x9F\x98\x80` (U+1F600) is not one of .oabcse"},
      {"o = 101010\no o\n", "line 2, column 2: ` ` (U+0020) is not one of .oabcse"},
      {"o = 101010\no\vo\n", "line 2, column 2: `\v` (U+000B) is not one of .oabcse"},
      {"o = 101010\noo\n# a comment\noo\n", "line 4: a row apart from the picture above it; rows are one block"},
      {"o = 101010\noo\n\n\noo\n", "line 5: a row apart from the picture above it; rows are one block"},
      {"o = 101010\nooo\noo\n", "line 3: row has 2 characters, the first row has 3"},
      {"# only words\no = 101010\n", "no picture"},
      {"", "no picture"},
      {"...\n...\n", "every pixel is clear"},
      {"o = 101010\noe\nao\n", "letter `a` is used but has no colour"},
      {"o = 101010\na = 202020\noe\nao\n", "letter `e` is used but has no colour"},
      // attack lines
      {"o = 101010\n.o.\no.o\nattack = over\npart = 1 0 1\ngrip = 1 1\n", "line 5: part is not 4 whole numbers"},
      {"o = 101010\n.o.\no.o\nattack = over\npart = 1 0 1 0 0\n", "line 5: part is not 4 whole numbers"},
      {"o = 101010\n.o.\no.o\nattack = over\npart = 1 0 1 x\n", "line 5: part is not 4 whole numbers"},
      {"o = 101010\n.o.\no.o\nattack = over\npart = 1 0 1 0.5\n", "line 5: part is not 4 whole numbers"},
      {"o = 101010\n.o.\no.o\nattack = over\npart = 1 0 1 99999999999\n", "line 5: part is not 4 whole numbers"},
      {"o = 101010\n.o.\no.o\nattack = over\npart = 0 0 3 1\n", "line 5: part is off the 3×2 picture"},
      {"o = 101010\n.o.\no.o\nattack = over\npart = 0 1 2 2\n", "line 5: part is off the 3×2 picture"},
      {"o = 101010\n.o.\no.o\nattack = over\npart = -1 0 1 1\n", "line 5: part is off the 3×2 picture"},
      {"o = 101010\n.o.\no.o\nattack = over\npart = 2 0 1 1\n", "line 5: part is off the 3×2 picture"},
      {"o = 101010\n.o.\no.o\nattack = over\npart = 0 1 0 0\n", "line 5: part is off the 3×2 picture"},
      {"o = 101010\n.o.\no.o\nattack = over\npart = 1 1 1 1\n", "line 5: part holds no pixel"},
      {"o = 101010\n.o.\no.o\nattack = over\npart = 1 0 1 1\ngrip = 1\n", "line 6: grip is not 2 numbers"},
      {"o = 101010\n.o.\no.o\nattack = over\npart = 1 0 1 1\ngrip = 1 1 1\n", "line 6: grip is not 2 numbers"},
      {"o = 101010\n.o.\no.o\nattack = over\npart = 1 0 1 1\ngrip = 1,1\n", "line 6: grip is not 2 numbers"},
      {"o = 101010\n.o.\no.o\nattack = over\npart = 1 0 1 1\ngrip = 3.5 1\n", "line 6: grip is off the 3×2 picture"},
      {"o = 101010\n.o.\no.o\nattack = over\npart = 1 0 1 1\ngrip = 1 -0.5\n", "line 6: grip is off the 3×2 picture"},
      {"o = 101010\n.o.\no.o\nattack = over\npart = 1 0 1 1\ngrip = nan 1\n", "line 6: grip is off the 3×2 picture"},
      {"o = 101010\n.o.\no.o\nattack = over\npart = 1 0 1 1\ngrip = 1 inf\n", "line 6: grip is off the 3×2 picture"},
      {"o = 101010\n.o.\no.o\nattack = over\nattack = bite\n", "line 5: attack given twice"},
      {"o = 101010\n.o.\no.o\nattack = Over\n", "line 4: attack `Over` is not lunge, over, up or shoot"},
      {"o = 101010\n.o.\no.o\nattack = over\nunder = ob\n", "line 5: under is not one letter"},
      {"o = 101010\n.o.\no.o\nattack = over\nunder =\n", "line 5: under is not one letter"},
      {"o = 101010\n.o.\no.o\nattack = over\nunder = é\n", "line 5: under is not one letter"},
      {"o = 101010\n.o.\no.o\nattack = over\nunder = x\n", "line 5: under `x` is not one of oabcse"},
      {"o = 101010\n.o.\no.o\npart = 1 0 1 1\ngrip = 1 1\nunder = o\n", "part, grip or under without an attack line"},
      {"o = 101010\n.o.\no.o\nunder = o\n", "part, grip or under without an attack line"},
      {"o = 101010\n.o.\no.o\nattack = lunge\ngrip = 1 1\n", "lunge takes no part, grip or under"},
      {"o = 101010\n.o.\no.o\nattack = lunge\nunder = o\n", "lunge takes no part, grip or under"},
      {"o = 101010\n.o.\no.o\nattack = shoot\n", "shoot needs a part"},
      {"o = 101010\n.o.\no.o\nattack = shoot\ngrip = 1 1\n", "shoot needs a part"},
      {"o = 101010\n.o.\no.o\nattack = shoot\npart = 1 0 1 1\ngrip = 1 1\n", "shoot takes no grip or under"},
      {"o = 101010\n.o.\no.o\nattack = shoot\npart = 1 0 1 1\nunder = o\n", "shoot takes no grip or under"},
      {"o = 101010\n.o.\no.o\nattack = over\npart = 1 0 1 1\n", "over and up need a part and a grip"},
      {"o = 101010\n.o.\no.o\nattack = up\ngrip = 1 1\n", "over and up need a part and a grip"},
  };
  for (const Case& c : cases) {
    const auto result = read(c.file);
    // Stops here if a faulty file was accepted, because there is no error to read then.
    ASSERT_FALSE(result.has_value()) << c.file;
    EXPECT_EQ(result.error(), c.message) << c.file;
  }
}

TEST(LookFile, LineNumbersCountBlankAndCommentLines) {
  const auto result = parse_look("# my hound\n\no = 101010\n\t\noo = 5\n");
  ASSERT_FALSE(result.has_value());
  EXPECT_EQ(result.error().message, "line 5: unknown setting `oo`");
  EXPECT_EQ(result.error().error, LookError::UnknownSetting);
}

TEST(LookFile, TheBullFighterWrittenAsAFile) {
  // Mixes the forms a text editor may leave: a UTF-8 byte order mark, CRLF beside LF, hex digits
  // in either case with or without #, an indented line with trailing spaces, and a tab between two
  // numbers. None of them may change the result.
  const std::string file =
      "\xEF\xBB\xBF# The bull fighter, as the game draws it.\r\n"
      "o = 1C1410\r\na = #8a5530\nb = C8A070\nc = EEE0C0\ns = B8C0CC\ne = E03020\n"
      "attack = over\n  part = 10 1 13 5  \ngrip = 10.5\t6.5\n\n"
      ".c......c.....\n.cc....cc.ooo.\n..cooooc..osso\n..oaaaao..osso\n..oeaaeo..oooo\n"
      "..oabbao..o...\n.oaoobooaoo...\noaaabbbaaao...\noaoabbbaoo....\noaoabbbao.....\n"
      "..ooooooo.....\n..oao.oao.....\n..oo...oo.....\n";
  const auto look = parse_look(file);
  ASSERT_TRUE(look.has_value()) << look.error().message;
  const Look bull = builtin_look("bull_fighter").value();
  EXPECT_EQ(std::vector<std::string>(bull.rows.begin(), bull.rows.end()), look->rows);
  EXPECT_EQ(look->palette(), bull.palette);
  // Settings are kept as text with their line numbers, for parse_attacks to read and to name in
  // its messages. Spaces around a value are cut, but the tab inside the grip stays. Colour lines
  // are not among them.
  const std::vector<SettingLine> settings{{"attack", "over", 8}, {"part", "10 1 13 5", 9}, {"grip", "10.5\t6.5", 10}};
  EXPECT_EQ(look->settings, settings);

  const auto lines = parse_attacks(*look, look->width(), look->height());
  // Two layers are checked: the parse succeeded, and the file did have attack lines.
  ASSERT_TRUE(lines.has_value() && lines->has_value());
  const LookAttack attack = LookAttack::from_lines(**lines);
  EXPECT_EQ(attack.kind, AttackKind::Over);
  EXPECT_EQ(std::vector<CellRect>(attack.part.begin(), attack.part.end()), (std::vector<CellRect>{{10, 1, 13, 5}}));
  EXPECT_EQ(attack.grip, (Grip{10.5f, 6.5f}));
  EXPECT_FALSE(attack.under.has_value());
}

TEST(LookFile, ColoursAreStoredPremultiplied) {
  struct Case {
    std::string_view value;
    std::uint32_t colour;  // 0xAARRGGBB, premultiplied
  };
  // The file gives RRGGBBAA, and each channel is multiplied by alpha / 255 and rounded to the
  // nearest. For ff7f01c0 the alpha is 192: 255 becomes 192 (C0), 127 becomes 95.6 and so 96 (60),
  // and 1 becomes 0.75 and so 1. With an alpha of 0 everything is 0.
  const Case cases[] = {
      {"#1c1410", 0xFF1C1410}, {"1C1410FF", 0xFF1C1410}, {"1C141000", 0x00000000},
      {"80808080", 0x80404040}, {"#FF000001", 0x01010000}, {"ff7f01c0", 0xC0C06001},
  };
  for (const Case& c : cases) {
    const auto look = parse_look("o = " + std::string(c.value) + "\no\n");
    ASSERT_TRUE(look.has_value()) << c.value;
    EXPECT_EQ(look->colours[0], paint::argb(c.colour)) << c.value;
  }
  // A letter without a colour line stays empty in colours, which is how a used letter without a
  // colour can be told apart; palette() then fills the gap with CLEAR. Slot 5 is `e`.
  const auto unused = parse_look("o = 101010\no\n").value();
  EXPECT_FALSE(unused.colours[5].has_value());
  EXPECT_EQ(unused.palette().colours[5], paint::CLEAR);
}

TEST(LookFile, ColourAndAttackLinesMayStandBetweenRowsAndAnyLetterMayBeClear) {
  const auto look = parse_look("o = 101010\n.o\na = 00000000\noa\nattack = lunge\n..\nx = 1\n");
  ASSERT_FALSE(look.has_value());
  EXPECT_EQ(look.error().message, "line 7: unknown setting `x`");
  const auto fine = parse_look("o = 101010\n.o\na = 00000000\noa\nattack = lunge\n..\n");
  ASSERT_TRUE(fine.has_value()) << fine.error().message;
  EXPECT_EQ(fine->rows, (std::vector<std::string>{".o", "oa", ".."}));
  // Set to clear on purpose, so the slot holds a value. The picture still passes because `o` is
  // visible.
  EXPECT_EQ(fine->colours[1], paint::CLEAR);
}

TEST(AttackLines, WhatEachKindKeeps) {
  struct Case {
    std::string_view lines;
    AttackKind kind;
    std::vector<CellRect> part;
    Grip grip;
    std::optional<char> under;
  };
  // Repeated part lines add up, while for grip and under the last line wins; a second attack line
  // would be a fault. The grip 3 2 is accepted because the far corner of a 3 by 2 picture still
  // belongs to it, and numbers may have a plus sign or an exponent. The letter `b` is taken for
  // under although this file gives it no colour.
  const Case cases[] = {
      {"attack = up\npart = 0 0 0 0\npart = 2 1 2 1\ngrip = 3 2\ngrip = +0.5 1e0\nunder = a\nunder = b",
       AttackKind::Up, {{0, 0, 0, 0}, {2, 1, 2, 1}}, {0.5f, 1.0f}, 'b'},
      {"attack = shoot\npart = 0 0 2 1", AttackKind::Shoot, {{0, 0, 2, 1}}, {}, std::nullopt},
      {"attack = lunge", AttackKind::Lunge, {}, {}, std::nullopt},
  };
  for (const Case& c : cases) {
    // The picture is "o.o" above "..a", so the one-cell parts 0 0 0 0 and 2 1 2 1 each hold a
    // drawn pixel; a part over clear cells alone would be refused.
    const auto lines = read("o = 101010\na = 202020\no.o\n..a\n" + std::string(c.lines));
    ASSERT_TRUE(lines.has_value() && lines->has_value()) << c.lines;
    const LookAttack attack = LookAttack::from_lines(**lines);
    EXPECT_EQ(attack.kind, c.kind) << c.lines;
    EXPECT_EQ(std::vector<CellRect>(attack.part.begin(), attack.part.end()), c.part) << c.lines;
    EXPECT_EQ(attack.grip, c.grip) << c.lines;
    EXPECT_EQ(attack.under, c.under) << c.lines;
  }
  // A file without attack lines is no fault: the reading succeeds and the optional inside is
  // empty.
  const auto none = read("o = 101010\noo\n");
  ASSERT_TRUE(none.has_value());
  EXPECT_FALSE(none->has_value());
}

}  // namespace
}  // namespace ovrid_gui::arts::parse
