/*
 * Plots a round flame and a standing flame from cells 2 points apart. Both go from the hot core
 * outward or upward through white, orange and red, and both take their variation from a seed, so
 * the same arguments give the same picture. The caller advances the seed or t to make them
 * flicker.
 */
#include "casts/flame.hpp"

#include <algorithm>
#include <cmath>

#include "casts/effect_shapes.hpp"

namespace ovrid_gui::casts {

void flame_ball(EffectCells& cells, float x, float y, std::uint32_t seed, bool front) {
  for (const Point at : {Point{x, y}, Point{x + 2, y}, Point{x, y - 2}, Point{x + 2, y - 2}})
    cells.plot(at.x, at.y, FIRE_WHITE, front);
  // The cells touching the core's sides; the corners stay open.
  for (const Point at : {Point{x - 2, y}, Point{x + 4, y}, Point{x - 2, y - 2}, Point{x + 4, y - 2}, Point{x, y + 2},
                         Point{x + 2, y + 2}, Point{x, y - 4}, Point{x + 2, y - 4}})
    cells.plot(at.x, at.y, FIRE_ORANGE, front);
  const std::uint32_t s = seed * 0x78DDE6E4u;
  for (std::uint32_t k = 0; k < 4; ++k) {
    // Stepping the hash input by GOLDEN gives each spark an unrelated direction.
    const float a = TWO_PI * mix(s + k * GOLDEN);
    cells.plot(x + 1.0f + 5.0f * std::cos(a), y - 1.0f + 5.0f * std::sin(a), FIRE_RED, front);
  }
}

void flame_column(EffectCells& cells, const FlameColumn& column, float u, float t, float fade, bool front) {
  // Callers may pass a progress from before the start or after the end; the negated test rejects
  // NaN too.
  if (!(u >= 0.0f && u < 1.0f)) return;
  const float rise = std::min(u / 0.3f, 1.0f);
  const float fall = std::min((1.0f - u) / 0.4f, 1.0f);
  const float flicker = 0.8f + 0.2f * std::sin(1.7f * static_cast<float>(column.seed) + 37.0f * t);
  // The height rises over the first 0.3 of the life, holds, and sinks over the last 0.4, while the
  // flicker takes off up to 40 %. With height 6 and flicker 1, u = 0.5 gives 6 rows and u = 0.8
  // gives 3.
  const std::int32_t n = round_i32(flicker * rise * fall * column.height);
  if (n < 1 || alpha_of(fade) == 0) return;

  const Colour white = faded(FIRE_WHITE, fade);
  const Colour orange = faded(FIRE_ORANGE, fade);
  const Colour red = faded(FIRE_RED, fade);
  const float x = column.x;
  for (std::int32_t i = 0; i < n; ++i) {
    const float f = static_cast<float>(i) / static_cast<float>(n);
    const float y = column.y - 2.0f * static_cast<float>(i);
    cells.plot(x, y, f < 0.3f ? white : f < 0.65f ? orange : red, front);
    // Three cells wide up to 60 % of the height.
    if (f < 0.6f) {
      const Colour flank = f < 0.3f ? orange : red;
      cells.plot(x - 2.0f, y, flank, front);
      cells.plot(x + 2.0f, y, flank, front);
    }
  }
  // The ember hops between one, two and three rows above the tip, stepping sideways on the middle one.
  const std::uint32_t k = (column.seed + floor_u32(30.0f * t)) % 3;
  const float side = column.seed % 2 == 1 ? 2.0f : -2.0f;
  // Summed in 64 bits because n may sit at the top of the 32-bit range.
  const float above = static_cast<float>(static_cast<std::int64_t>(n) + k + 1);
  cells.plot(x + static_cast<float>(k % 2) * side, column.y - 2.0f * above, faded(FIRE_EMBER, fade), front);
}

}  // namespace ovrid_gui::casts
