#pragma once
// The picture of a nova charge gathering at its caster's feet: particles spiralling in, streaks
// flying in from afar and a pulsing glow ring, larger for higher charge levels.

#include <cstdint>

#include "casts/effect_cells.hpp"

namespace ovrid_gui::casts::nova {

// Clears the canvas and draws the charge t seconds after it became visible; offsets from the feet
// point. Levels above 12 draw as 12.
void paint_charge(EffectCells& cells, float t, std::uint8_t level);

}  // namespace ovrid_gui::casts::nova
