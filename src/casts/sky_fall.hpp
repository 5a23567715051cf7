#pragma once
// Things that fall out of the sky onto the target and burst there: a glowing rock with a fire
// trail that lands in flame columns, debris and a crater; and two blue fire drops that each burst
// into a ring of blue flames.

#include "casts/effect_cells.hpp"

namespace ovrid_gui::casts {

// (dx, dy): the target from the caster.
void meteorite(EffectCells& cells, float dx, float dy, float t);
void blast_flame(EffectCells& cells, float dx, float dy, float t);

}  // namespace ovrid_gui::casts
