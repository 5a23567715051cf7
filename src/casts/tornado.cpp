/*
 * Draws a funnel for progress t as rings of three cells, stacked on a foot that moves along the
 * ground, then the debris and a ring around that foot. All parts hang on the same foot and the
 * same fade h, so they travel and vanish together.
 */
#include "casts/tornado.hpp"

#include <algorithm>
#include <cmath>

#include "casts/effect_shapes.hpp"

namespace ovrid_gui::casts {
namespace {

constexpr Colour DEBRIS = paint::argb(0xFF807058);
constexpr Colour FOOT_RING = paint::argb(0xFFA8A090);

}  // namespace

void tornado(EffectCells& cells, float angle, float dx, float dy, float t) {
  const Point u = unit_direction(angle, dx, dy);
  const float length = std::hypot(dx, dy);
  // The 12.8 taken off here is the starting reach, so a target 100 points away gives a travel of
  // 87.2 and the foot stops at 100. Without a target it stops at 80; a target nearer than 12.8
  // leaves the foot at 12.8.
  const float travel = length < 2.0f ? 67.2f : std::max(length - 12.8f, 0.0f);
  // Time in the effect's own units (seconds).
  const float time = 3.2f * t;
  // The foot moves from 0.09 to 2.69 and the fade starts at 2.75, so the funnel has arrived before
  // it fades.
  const float g = clamp01((time - 0.09f) / 2.6f);
  const float h = clamp01((3.2f - time) / 0.45f);
  const float e = ease_out(std::min(time / 0.18f, 1.0f));
  const float reach = 12.8f + g * travel;
  const Point foot{reach * u.x, reach * u.y};
  const float spin = 10.0f * PI * time;
  const std::uint32_t layers = trunc_u32(std::ceil(9.0f * e));
  if (alpha_of(h) == 0) return;

  // Layers from the ground up, swaying more the higher they are.
  for (std::uint32_t j = 0; j < layers; ++j) {
    const float fj = static_cast<float>(j);
    const float cq = std::min(1.0f, fj / 8.0f);
    const Colour colour = faded(rgb(168.0f + 64.0f * cq, 160.0f + 84.0f * cq, 144.0f + 111.0f * cq), h);
    // The sway is multiplied by fj, so the lowest layer stays exactly on the foot.
    const float x = foot.x + 0.15f * 2.0f * std::sin(0.5f * fj + 6.7f * time) * fj;
    const float y = foot.y - 4.0f * fj;
    const float r = 2.0f + 1.1f * fj;
    const float a0 = 0.7f * fj + spin;
    for (const float a : {a0, a0 + 2.0943952f, a0 + 4.1887903f}) {
      const float oy = 0.5f * r * std::sin(a);
      cells.plot(x + r * std::cos(a), y + oy, colour, oy > 0.0f);
    }
  }

  const Colour debris = faded(DEBRIS, h);
  for (std::uint32_t k = 0; k < 6; ++k) {
    const std::uint32_t s = 0xfc065850u + k * GOLDEN;
    const float a = TWO_PI * mix(s + 0xa3aa7d8cu) + 1.3f * spin;
    const float r = 16.0f * (0.6f + 0.4f * mix(s + 0xd1d53ec6u));
    const float lift = 2.0f * (1.0f + 3.0f * mix(s));
    const float oy = 0.5f * r * std::sin(a);
    cells.plot(foot.x + r * std::cos(a), foot.y + oy - lift, debris, oy > 0.0f);
  }

  // The factor 0.6 can bring the alpha to 0 while h alone still shows.
  const Colour ring = faded(FOOT_RING, 0.6f * h);
  if (ring.a == 0) return;
  for (std::uint32_t m = 0; m < 12; ++m) {
    const float a = static_cast<float>(m) * TWO_PI / 12.0f;
    cells.plot(foot.x + 8.0f * std::cos(a), foot.y + 4.0f * std::sin(a), ring, false);
  }
}

}  // namespace ovrid_gui::casts
