#pragma once
// The look file: one character-grid picture as text, the colours of its letters and, for a
// monster, its attack lines. The reading is strict: the first fault ends it with one message that
// names the line, which the arts report shows the player as it is.
//
//   # comments and blank lines are ignored
//   o = 1C1410            a letter's colour: RRGGBB or RRGGBBAA, "#" optional
//   attack = over         attack lines: attack, part, grip, under (attack_lines.hpp)
//   ..oo..                rows of the picture: one block of equal rows of . o a b c s e

#include <array>
#include <cstddef>
#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "arts/look/picture.hpp"

namespace ovrid_gui::arts::parse {

enum class LookError : std::uint8_t {
  Utf16,
  NotUtf8,
  ColourTwice,
  NotAColour,
  UnknownSetting,
  NotAPixel,
  RowApart,
  RowLength,
  NoPicture,
  EveryPixelClear,
  LetterWithoutColour,
  PartNotFourNumbers,
  PartOffPicture,
  PartHoldsNoPixel,
  GripNotTwoNumbers,
  GripOffPicture,
  AttackTwice,
  UnknownAttack,
  UnderNotOneLetter,
  UnderNotALetter,
  NoAttackLine,
  LungeTakesNothing,
  ShootNeedsPart,
  ShootTakesNoGrip,
  OverAndUpNeedPartAndGrip,
  // reading the file
  NotARegularFile,
  CannotOpen,
  CannotRead,
  OverSize,
};

// What went wrong, and the one line the player reads about it.
struct LookFault {
  LookError error;
  std::string message;
};

// A setting line ("part", "grip", "under" or "attack"), kept for the attack reader.
struct SettingLine {
  std::string key;
  std::string value;
  std::size_t line = 0;
  friend bool operator==(const SettingLine&, const SettingLine&) = default;
};

struct ParsedLook {
  std::vector<std::string> rows;                       // all of one length, only . o a b c s e
  std::array<std::optional<Colour>, 6> colours;        // by letter o, a, b, c, s, e; premultiplied
  std::vector<SettingLine> settings;                   // in file order

  [[nodiscard]] std::uint32_t width() const { return rows.empty() ? 0 : static_cast<std::uint32_t>(rows[0].size()); }
  [[nodiscard]] std::uint32_t height() const { return static_cast<std::uint32_t>(rows.size()); }
  // The colours, with a letter that was given none fully clear.
  [[nodiscard]] Palette palette() const;
};

[[nodiscard]] std::expected<ParsedLook, LookFault> parse_look(std::string_view bytes);

}  // namespace ovrid_gui::arts::parse
