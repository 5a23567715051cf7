#pragma once
// A look is a character-grid picture with its own palette; a look that fights carries the attack
// that tells the blow animation which cells move and how.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "arts/look/picture.hpp"

namespace ovrid_gui::arts {

namespace parse {
struct AttackLines;
}

struct Look {
  PictureRows rows;
  Palette palette;
};

// Two looks are the same look when they use the same stored rows (same storage, same count), not
// when their texts are equal: a user look drawn like a built-in one is still another look.
[[nodiscard]] constexpr bool same_rows(PictureRows a, PictureRows b) {
  return a.data() == b.data() && a.size() == b.size();
}

enum class AttackKind : std::uint8_t { Over = 0, Up = 1, Shoot = 2, Lunge = 3 };

// Cells from left column and top row to right column and bottom row, all inclusive.
struct CellRect {
  std::uint32_t left = 0, top = 0, right = 0, bottom = 0;
  friend constexpr bool operator==(const CellRect&, const CellRect&) = default;
};

// A point in cell units: 10.5 is the middle of column 10, 7.0 the top edge of row 7.
struct Grip {
  float x = 0, y = 0;
  friend constexpr bool operator==(const Grip&, const Grip&) = default;
};

// `part` views storage that outlives the attack: constant data for the built-in looks, the look
// registry for user looks.
struct LookAttack {
  AttackKind kind = AttackKind::Lunge;
  std::span<const CellRect> part;  // the cells that move; empty for a lunge
  Grip grip;                       // what the part turns about; (0, 0) for shoot and lunge
  std::optional<char> under;       // over and up only: a pixel letter

  // The attack a look file's lines describe: over and up keep the parts, the grip and the under
  // letter, shoot only the parts, lunge nothing. The parts view `lines`.
  [[nodiscard]] static LookAttack from_lines(const parse::AttackLines& lines);
};

}  // namespace ovrid_gui::arts
