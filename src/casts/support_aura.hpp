#pragma once
// The support skills' effect around their target, one drawing per variant: 0 heal (rising green
// particles), 1 defence (three orbiting comets), 2 attack (red bursts), 3 the light of life (rising
// gold particles and light columns, with a wide wave when cast on oneself). Other variants draw
// nothing.

#include <cstdint>

#include "casts/effect_cells.hpp"

namespace ovrid_gui::casts {

// (dx, dy): the target from the caster; (0, 0) on oneself.
void support_aura(EffectCells& cells, std::uint8_t variant, float dx, float dy, float t);

}  // namespace ovrid_gui::casts
