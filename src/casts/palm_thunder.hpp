#pragma once
// A lightning bolt thrown from the caster's hand to the target, with a spark in the hand and
// sparks flying at the target. Nothing for a target nearer than 2 points.

#include "casts/effect_cells.hpp"

namespace ovrid_gui::casts {

void palm_thunder(EffectCells& cells, float dx, float dy, float t);

}  // namespace ovrid_gui::casts
