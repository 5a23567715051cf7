#pragma once
// The two small fire shapes the fire effects are built from: a flame ball (a white core in an
// orange rim with four red sparks) and a flame column that grows, burns and sinks over its own
// life with an ember hopping above its top. Also the fire colours those effects share.

#include <cstdint>

#include "casts/effect_cells.hpp"
#include "paint/colour.hpp"

namespace ovrid_gui::casts {

inline constexpr Colour FIRE_WHITE = paint::argb(0xFFF8F0A0);
inline constexpr Colour FIRE_ORANGE = paint::argb(0xFFF89828);
inline constexpr Colour FIRE_RED = paint::argb(0xFFD03818);
inline constexpr Colour FIRE_EMBER = paint::argb(0xFFF8C850);
inline constexpr Colour FIRE_SMOKE = paint::argb(0xFF605858);
inline constexpr Colour FIRE_SCORCH = paint::argb(0xFF701808);

struct FlameColumn {
  float x = 0.0f;  // the foot; the column grows upward from it
  float y = 0.0f;
  std::uint32_t seed = 0;  // sets its flicker and ember apart from its neighbours'
  float start = 0.0f;      // the caller's delay before the column starts
  float height = 0.0f;     // full height in 2-point rows
};

// (x, y) is the lower left core cell; the sparks lie 5 points from (x + 1, y - 1) in directions the
// seed picks.
void flame_ball(EffectCells& cells, float x, float y, std::uint32_t seed, bool front);

// One column at its own progress u (nothing outside [0, 1)); t drives the flicker and the ember,
// fade scales every colour.
void flame_column(EffectCells& cells, const FlameColumn& column, float u, float t, float fade, bool front);

}  // namespace ovrid_gui::casts
