#pragma once
// Ice: eight shards fly in and meet at the target, a ring of spikes grows there with a glint
// running around it, and the ice bursts into eighteen fragments. The spikes and the burst also
// serve the ice arrow.

#include "casts/effect_cells.hpp"
#include "paint/colour.hpp"

namespace ovrid_gui::casts {

inline constexpr Colour ICE_WHITE = paint::argb(0xFFF0FCFF);
inline constexpr Colour ICE_LIGHT = paint::argb(0xFF98E0F8);
inline constexpr Colour ICE_BLUE = paint::argb(0xFF4090E0);

// (dx, dy): the target from the caster.
void ice_seal(EffectCells& cells, float dx, float dy, float t);
// Nine columns on an ellipse around (x, y); g in [0, 1] is their growth, t turns the glint.
void ice_spikes(EffectCells& cells, float x, float y, float g, float t);
// The burst out of (x, y) at its own progress u.
void ice_shatter(EffectCells& cells, float x, float y, float u);

}  // namespace ovrid_gui::casts
