/*
 * Draws a thrown bolt in points from the caster, with every part lifted 6 points off the ground. A
 * spark marks the hand at (0, -6) for the first 0.3 of t, a reshaping bolt runs to the target, and
 * eight sparks spread there until f fades them out.
 */
#include "casts/palm_thunder.hpp"

#include <cmath>

#include "casts/effect_shapes.hpp"
#include "casts/bolt.hpp"

namespace ovrid_gui::casts {

void palm_thunder(EffectCells& cells, float dx, float dy, float t) {
  if (!(std::hypot(dx, dy) >= 2.0f)) return;
  // The bolt changes shape ten times over the cast.
  const std::uint32_t shape = floor_u32(10.0f * t);
  const float f = clamp01((1.0f - t) / 0.3f);

  if (t < 0.3f) {
    const float g = clamp01(t / 0.3f);
    cells.plot(0.0f, -6.0f, rgb(248.0f - 104.0f * g, 252.0f - 52.0f * g, 255.0f), true);
    for (const Point at : {Point{2, -6}, Point{-2, -6}, Point{0, -4}, Point{0, -8}})
      cells.plot(at.x, at.y, paint::argb(0xFF90C8FF), true);
  }

  const Point aim{dx, dy - 6.0f};
  // From 0.15 on the bolt flickers out about one tenth in five.
  if (t < 0.15f || noise(shape + 900) > 0.2f) lightning::bolt(cells, 0.0f, -6.0f, aim.x, aim.y, shape, f, true);

  if (alpha_of(f) == 0) return;
  for (std::uint32_t i = 0; i < 8; ++i) {
    // Sparks i and i + 4 start together, so four pairs set off 0.12 apart; the last runs from 0.36
    // to 0.76.
    const float tau = (t - 0.12f * static_cast<float>(i % 4)) / 0.4f;
    if (!(tau >= 0.0f && tau < 1.0f)) continue;
    const Colour colour = faded(rgb(248.0f - 160.0f * tau, 252.0f - 148.0f * tau, 255.0f - 15.0f * tau), f);
    const float r = 2.0f * (1.5f + 5.0f * ease_out(tau));
    const float theta = (static_cast<float>(i) + noise(800 + i)) * TWO_PI / 8.0f;
    cells.plot(aim.x + r * std::cos(theta), aim.y + r * std::sin(theta), colour, true);
  }
}

}  // namespace ovrid_gui::casts
