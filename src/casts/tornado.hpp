#pragma once
// A spinning funnel of stacked rings that grows out of the ground near the caster, travels to the
// target and fades, with debris circling its foot.

#include "casts/effect_cells.hpp"

namespace ovrid_gui::casts {

// (dx, dy): the target from the origin; without one (nearer than 2 points) the funnel travels
// along the angle.
void tornado(EffectCells& cells, float angle, float dx, float dy, float t);

}  // namespace ovrid_gui::casts
