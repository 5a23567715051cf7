#pragma once
// Two directed effects, 6 points above the ground and in front of the figures: a violet bolt that
// shoots to the target and bursts there, and a crescent wave with two fading echoes running toward
// the target (variant 0 light blue with sparks at its front, variant 1 violet and narrower; other
// variants draw nothing).

#include <cstdint>

#include "casts/effect_cells.hpp"

namespace ovrid_gui::casts {

// Nothing for a target nearer than 2 points.
void impact(EffectCells& cells, float dx, float dy, float t);
// Without a target the wave runs 80 points along the angle.
void vacuum_wave(EffectCells& cells, std::uint8_t variant, float angle, float dx, float dy, float t);

}  // namespace ovrid_gui::casts
