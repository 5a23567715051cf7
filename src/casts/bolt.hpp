#pragma once
// A jagged lightning bolt between two points: a white core with a blue halo beside it and two
// short forks. The same seed and ends give the same bolt.

#include <cstdint>

#include "casts/effect_cells.hpp"

namespace ovrid_gui::casts::lightning {

// Segments of a bolt of the length: one per 12 points, at least 3.
[[nodiscard]] std::uint32_t segment_count(float length);

// Nothing for ends nearer than 2 points; alpha in [0, 1] fades every colour.
void bolt(EffectCells& cells, float x0, float y0, float x1, float y1, std::uint32_t seed, float alpha, bool front);

}  // namespace ovrid_gui::casts::lightning
