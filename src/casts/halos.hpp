#pragma once
// Effects around one figure: the shimmering globe of the guardian soul, the violet burst of an
// item effect and the rising golden circle of a level-up.

#include "casts/effect_cells.hpp"

namespace ovrid_gui::casts {

// Around the target (dx, dy).
void guardian_soul(EffectCells& cells, float dx, float dy, float t);
// On the entity itself.
void particle_burst(EffectCells& cells, float t);
// One circle: a is its own time, t the cast's progress, strength a factor in [0, 1].
void level_up(EffectCells& cells, float a, float t, float strength);

}  // namespace ovrid_gui::casts
