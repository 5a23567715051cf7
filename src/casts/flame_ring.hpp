#pragma once
// Two effects of flame balls: the ring of six balls that orbits its caster and bursts, and the
// flame chain thrown at the target that splits into six burning branches.

#include "casts/effect_cells.hpp"

namespace ovrid_gui::casts {

// Around the caster; the ring turns a quarter from the caster's facing.
void flame_ring(EffectCells& cells, float angle, float t);
// (dx, dy): the target from the caster.
void flame_chain(EffectCells& cells, float dx, float dy, float t);

}  // namespace ovrid_gui::casts
