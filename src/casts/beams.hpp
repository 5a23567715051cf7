#pragma once
// Two effects that reach from the caster to the target, 6 points above the ground: a small ball
// of energy on a low arc that bursts into a ring, and a rippling beam of light with a flare at its
// tip and rising sparkles. Every cell is in front of the figures.

#include "casts/effect_cells.hpp"

namespace ovrid_gui::casts {

void energy_ball(EffectCells& cells, float dx, float dy, float t);
// Nothing for a target nearer than 2 points.
void aurora(EffectCells& cells, float dx, float dy, float t);

}  // namespace ovrid_gui::casts
