#pragma once
// The weapon strokes of the melee skills, one drawing per variant: 0 an overhead swing, 1 a
// thrust, 2 a rising swing, 3 a horizontal whirl, 4 a cross, 5 a wide whirl. Other variants draw
// nothing.

#include <cstdint>

#include "casts/effect_cells.hpp"

namespace ovrid_gui::casts {

void sword_stroke(EffectCells& cells, std::uint8_t variant, float angle, float dx, float dy, float t);

}  // namespace ovrid_gui::casts
