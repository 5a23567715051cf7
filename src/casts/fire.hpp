#pragma once
// Three fire spells built from the flame pieces: a fireball thrown at the target, a circle of
// flame columns around the caster, and a pillar of fire with burning ground cracks.

#include <array>

#include "casts/effect_cells.hpp"
#include "casts/flame.hpp"

namespace ovrid_gui::casts {

inline constexpr std::size_t HELLFIRE_COLUMNS = 14;

void fireball(EffectCells& cells, float dx, float dy, float t);
// 14 columns filling an ellipse of 41.6 by 20.8 points evenly, turned by the angle, in index order.
[[nodiscard]] std::array<FlameColumn, HELLFIRE_COLUMNS> golden_spiral(float angle);
void hellfire(EffectCells& cells, float angle, float t);
// The pillar stands at (dx, dy).
void fire_dragon(EffectCells& cells, float dx, float dy, float t);

}  // namespace ovrid_gui::casts
