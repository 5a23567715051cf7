#pragma once
// Two effects centred on the caster: eight serpent heads spiralling outward with fading tails,
// and the release of a nova charge, whose size grows with the charge level in the variant.

#include <cstdint>

#include "casts/effect_cells.hpp"

namespace ovrid_gui::casts {

void dragon_wave(EffectCells& cells, float angle, float t);
// Levels above 12 draw as 12; level 0 has no inner ring.
void nova_release(EffectCells& cells, std::uint8_t level, float t);

}  // namespace ovrid_gui::casts
