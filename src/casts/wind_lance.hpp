#pragma once
// Wind gathers around the caster in a shrinking ring and inward-spiralling streaks, then a lance
// of wind shoots out along the facing, thickens, lunges further and retracts.

#include "casts/effect_cells.hpp"

namespace ovrid_gui::casts {

void wind_lance(EffectCells& cells, float angle, float dx, float dy, float t);

}  // namespace ovrid_gui::casts
