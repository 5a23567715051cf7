#pragma once
// The sparkles of an entity that arrives on a map (they settle on it), of a teleport (the same
// sparks rising from the caster), and the green poison cloud at a target.

#include "casts/effect_cells.hpp"

namespace ovrid_gui::casts {

void arrival(EffectCells& cells, float t);
void teleport(EffectCells& cells, float t);
// (dx, dy): the target from the caster.
void poison_cloud(EffectCells& cells, float dx, float dy, float t);

}  // namespace ovrid_gui::casts
