#pragma once
// Three lightning-coloured effects: a flash with sparks, jagged rays and shock rings on the
// caster; seven holy strikes falling one after another along the line to the target; and a blade
// of light swept one and a quarter turns around the caster.

#include "casts/effect_cells.hpp"

namespace ovrid_gui::casts {

// The whirl's blade angle at progress t: 2.5 pi past the cast's angle at the end, fast at first.
[[nodiscard]] float whirl_sweep(float angle, float t);

void thunder_flash(EffectCells& cells, float t);
void holy_aurora(EffectCells& cells, float angle, float dx, float dy, float t);
void thunder_whirl(EffectCells& cells, float angle, float t);

}  // namespace ovrid_gui::casts
