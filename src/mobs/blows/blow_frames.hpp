#pragma once
// A monster's attack animated from its still look: the look's attack names the cells that form
// the weapon or limb (the part), the point it turns about (the grip) and the letter that shows
// where the part was lifted away. One frame gives the body in its place (or hopping or lunging
// forward), the part swung, raised or drawn back, and coloured cells for the swing trail and the
// lunge streaks. Coordinates are picture cells, column x and row y from the top-left.

#include <cstdint>
#include <vector>

#include "arts/look/look.hpp"
#include "paint/colour.hpp"

namespace ovrid_gui::mobs::blows::frame {

struct LetteredCell {
  std::int32_t x = 0, y = 0;
  char letter = 0;  // drawn in the palette's colour of the letter
  friend constexpr bool operator==(const LetteredCell&, const LetteredCell&) = default;
};

struct ColouredCell {
  std::int32_t x = 0, y = 0;
  paint::Colour colour;
  friend constexpr bool operator==(const ColouredCell&, const ColouredCell&) = default;
};

// Painted in order, lettered cells first: the body, then the fill under the part, then the part.
struct BlowFrame {
  std::vector<LetteredCell> lettered;
  std::vector<ColouredCell> coloured;
};

// The frame at progress p in [0, 1) of an attack pose; `skill` for a pose a skill started.
[[nodiscard]] BlowFrame blow_frames(arts::PictureRows rows, const arts::LookAttack& attack, float p, bool skill);

struct Offset {
  float x = 0.0f, y = 0.0f;
  friend constexpr bool operator==(const Offset&, const Offset&) = default;
};
struct CellAt {
  std::int32_t x = 0, y = 0;
};

// The offset from `point` to the centre of the farthest cell, starting from `start`; a later cell
// as far away takes the place.
[[nodiscard]] Offset farthest_cell(const std::vector<CellAt>& cells, Offset point, Offset start);
// The largest distance from `point` to a cell centre, at least `start`.
[[nodiscard]] float cell_reach(const std::vector<CellAt>& cells, Offset point, float start);

}  // namespace ovrid_gui::mobs::blows::frame
