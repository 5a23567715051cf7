/*
 * Draws three glowing effects: a globe around a target, a fountain of particles and a rising
 * circle, the last two around the origin. Each scales its colours by a fade that falls to zero
 * over the last 0.3 of t. Circles are plotted at half height to lie flat, and their lower half,
 * with positive oy, goes in front of the figure so that they seem to surround it.
 */
#include "casts/halos.hpp"

#include <algorithm>
#include <cmath>

#include "casts/effect_shapes.hpp"

namespace ovrid_gui::casts {
namespace {

constexpr Colour SOUL_WHITE = paint::argb(0xFFE0F4FF);
constexpr Colour BURST_VIOLET = paint::argb(0xFFB068F0);
constexpr Colour LEVEL_GOLD = paint::argb(0xFFF8D858);
constexpr Colour LEVEL_BRIGHT = paint::argb(0xFFFFF8D0);

}  // namespace

void guardian_soul(EffectCells& cells, float dx, float dy, float t) {
  const float k = clamp01((1.0f - t) / 0.3f);
  const float g = ease_out(std::min(4.0f * t, 1.0f));
  const float radius = 13.6f * g;
  const float height = 32.0f * g;
  // The globe grows upward from dy, which stays its lowest point while the height changes.
  const float centre_y = dy - height / 2.0f;

  // A circle climbing from the bottom of the globe to its top, twice.
  const float z = 1.0f - 2.0f * std::fmod(2.0f * t, 1.0f);
  // The radius of the globe's slice at height z: full at the middle, zero at both poles.
  const float r = radius * std::sqrt(1.0f - z * z);
  const Colour scan = faded(SOUL_WHITE, 0.9f * k);
  if (r > 2.0f && scan.a != 0) {
    const std::uint32_t m = trunc_u32(PI * r / 1.5f);
    for (std::uint32_t j = 0; j < m; ++j) {
      const float theta = TWO_PI * static_cast<float>(j) / static_cast<float>(m);
      const float oy = 0.5f * r * std::sin(theta);
      cells.plot(dx + r * std::cos(theta), centre_y + z * height / 2.0f + oy, scan, oy > 0.0f);
    }
  }

  const Colour white = faded(SOUL_WHITE, k);
  if (white.a == 0) return;
  const std::uint32_t set = floor_u32(12.0f * t);
  for (std::uint32_t i = 0; i < 10; ++i) {
    // The key steps with set, so about half of the ten sparkles show at once and the choice
    // changes twelve times per cast. Their places use keys without t, so they blink without
    // wandering.
    if (noise(17 * set + i) < 0.5f) continue;
    const float a = TWO_PI * noise(400 + i);
    const float v = 2.0f * noise(410 + i) - 1.0f;
    const float p = radius * std::sqrt(1.0f - v * v);
    const float oy = 0.5f * p * std::sin(a);
    cells.plot(dx + p * std::cos(a), centre_y + 0.5f * height * v + oy, white, oy > 0.0f);
  }

  // Half the sum of the half axes times pi is about half the ellipse's outline in points, so cells
  // lie some 2 points apart: 46 when fully grown, none at t = 0.
  const std::uint32_t m = trunc_u32((height / 2.0f + radius) * PI / 2.0f);
  for (std::uint32_t j = 0; j < m; ++j) {
    const float phi = TWO_PI * static_cast<float>(j) / static_cast<float>(m);
    // 0 at the top of the outline and 1 at the bottom, darkening the blue downward.
    const float f = std::min((std::sin(phi) + 1.0f) / 2.0f, 1.0f);
    const float oy = 0.5f * height * std::sin(phi);
    // Only the lowest part of the outline comes in front.
    cells.plot(dx + radius * std::cos(phi), centre_y + oy, faded(rgb(104.0f - 48.0f * f, 168.0f - 80.0f * f, 248.0f - 40.0f * f), k),
               oy > 0.35f * height);
  }
}

void particle_burst(EffectCells& cells, float t) {
  const float k = clamp01((1.0f - t) / 0.3f);
  for (std::uint32_t i = 0; i < 24; ++i) {
    // Every particle lives for half the cast and is born somewhere in its first half, so all are
    // gone by t = 1. A noise of 0.4 gives a life from t = 0.2 to 0.7.
    const float e = 2.0f * (t - 0.5f * noise(i));
    if (!(e >= 0.0f && e < 1.0f)) continue;
    const float g = TWO_PI * noise(50 + i);
    const float m = 16.0f * noise(70 + i);
    const float rise = 28.0f * ease_out(e) * (0.6f + 0.4f * noise(90 + i));
    const Colour colour = faded(rgb(244.0f - 68.0f * e, 224.0f - 120.0f * e, 255.0f - 15.0f * e), k * (1.0f - e));
    const float oy = 0.5f * m * std::sin(g);
    cells.plot(m * std::cos(g), oy - rise, colour, oy > 0.0f);
  }
  const float d = 1.0f - std::min(t / 0.3f, 1.0f);
  // The ring opens from 2 to 16 points during the first 0.3 of the cast, then keeps its size while
  // k fades it.
  ground_ring(cells, 2.0f + 14.0f * (1.0f - d * d), 1.5f, faded(BURST_VIOLET, k));
}

// Two clocks drive the circle: a fades it in up to 0.1 and lifts it, reaching 18 points at a = 1,
// while t fades it out and turns the bright arc. strength scales the whole effect.
void level_up(EffectCells& cells, float a, float t, float strength) {
  const float d = clamp01((1.0f - t) / 0.3f) * std::min(a / 0.1f, 1.0f) * strength;
  if (alpha_of(d) == 0) return;
  const Colour gold = faded(LEVEL_GOLD, d);
  const Colour bright = faded(LEVEL_BRIGHT, d);
  const float rise = 18.0f * ease_out(a);
  for (std::uint32_t i = 0; i < 37; ++i) {
    const float gamma = TWO_PI * static_cast<float>(i) / 37.0f;
    const float oy = 6.0f * std::sin(gamma);
    // A bright arc runs around the circle twice during the cast.
    cells.plot(12.0f * std::cos(gamma), oy - rise, std::cos(gamma - 4.0f * PI * t) > 0.7f ? bright : gold, oy > 0.0f);
  }
}

}  // namespace ovrid_gui::casts
