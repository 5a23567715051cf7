/*
 * Draws a flying ball of energy and a beam as points on the effect cells, computed afresh from the
 * target offset and the progress t. The ball flies, then bursts into a ring; the beam shoots out,
 * holds and fades while sparkles rise along it. Colours are faded before plotting, and drawing is
 * skipped once the alpha comes to 0.
 */
#include "casts/beams.hpp"

#include <cmath>

#include "casts/effect_shapes.hpp"

namespace ovrid_gui::casts {
namespace {

constexpr Colour ENERGY_WHITE = paint::argb(0xFFF0FFFF);
constexpr Colour ENERGY_BLUE = paint::argb(0xFF60D0FF);
constexpr Colour ENERGY_DEEP = paint::argb(0xFF2868E8);
constexpr Colour AURORA_CYAN = paint::argb(0xFF80E8F8);
constexpr Colour AURORA_BLUE = paint::argb(0xFF3090D8);

constexpr Point CROSS_ARMS[] = {{2, 0}, {-2, 0}, {0, 2}, {0, -2}};
constexpr Point DIAGONALS[] = {{2, 2}, {-2, 2}, {2, -2}, {-2, -2}};

void plot_around(EffectCells& cells, Point centre, std::span<const Point> offsets, Colour colour) {
  for (const Point d : offsets) cells.plot(centre.x + d.x, centre.y + d.y, colour, true);
}

}  // namespace

void energy_ball(EffectCells& cells, float dx, float dy, float t) {
  // A shallow arc from (0, -6) to 6 points above the target; halfway, the sine lifts it 4 points
  // more.
  const auto path = [dx, dy](float u) { return Point{dx * u, dy * u - 6.0f + 4.0f * std::sin(-PI * u)}; };
  if (t < 0.65f) {
    const float u = t / 0.65f;
    const Point p = path(u);
    cells.plot(p.x, p.y, ENERGY_WHITE, true);
    plot_around(cells, p, CROSS_ARMS, ENERGY_BLUE);
    // The corner points flicker, on and off about six times during the flight.
    if (std::sin(60.0f * t) > 0.0f) plot_around(cells, p, DIAGONALS, ENERGY_DEEP);
    for (std::uint32_t i = 1; i <= 5; ++i) {
      const float back = u - 0.04f * static_cast<float>(i);
      // Later trail points lie further back still, so the first one before the launch ends the
      // loop. At u = 0.1 just two are drawn.
      if (back < 0.0f) break;
      const float f = static_cast<float>(i) / 6.0f;
      const Point at = path(back);
      cells.plot(at.x, at.y, faded(lerp_colour(ENERGY_BLUE, ENERGY_DEEP, f), 1.0f - f), true);
    }
    return;
  }
  const float v = (t - 0.65f) / 0.35f;
  const float fade = 1.0f - v;
  if (alpha_of(fade) == 0) return;
  const Point q{dx, dy - 6.0f};
  if (v < 0.35f) cells.plot(q.x, q.y, faded(ENERGY_WHITE, fade), true);
  // The ring's radius grows from 2 to 10 and slows down on the way: at half fade it is already 8.
  const float rho = 2.0f * (1.0f + 4.0f * (1.0f - fade * fade));
  const Colour ring = faded(lerp_colour(ENERGY_BLUE, ENERGY_DEEP, v), fade);
  for (std::uint32_t k = 0; k < 8; ++k) {
    // Eight points 45 degrees apart, turned by 0.4 rad so that none lies straight along an axis.
    const float a = TWO_PI * static_cast<float>(k) / 8.0f + 0.4f;
    cells.plot(q.x + rho * std::cos(a), q.y + rho * std::sin(a), ring, true);
  }
}

void aurora(EffectCells& cells, float dx, float dy, float t) {
  const float length = std::hypot(dx, dy);
  // Guards the divisions below, and rejects NaN too.
  if (!(length >= 2.0f)) return;
  const float c = dx / length;
  const float s = dy / length;
  const Point normal{-s, c};
  // The tip arrives at t = 0.25; the fade begins later, at t = 0.65.
  const float reach = length * ease_out(std::min(4.0f * t, 1.0f));
  const float f = clamp01((1.0f - t) / 0.35f);
  const bool visible = alpha_of(f) != 0;
  const Colour white = faded(ENERGY_WHITE, f);
  const Colour cyan = faded(AURORA_CYAN, f);
  const Colour ripple = faded(AURORA_BLUE, f);

  // One point every 2 points from the caster to the tip.
  const std::uint32_t n = floor_u32(reach / 2.0f);
  // The 64-bit counter lets the loop end even if n is the largest 32-bit value. A reach of 11
  // gives n = 5 and points from 0 to 10.
  for (std::uint64_t i = 0; i <= n && visible; ++i) {
    const float fi = static_cast<float>(i);
    const Point p{2.0f * fi * c, 2.0f * fi * s - 6.0f};
    cells.plot(p.x, p.y, white, true);
    // Late in the fade just the white core remains.
    if (t > 0.75f) continue;
    cells.plot(p.x + 2.0f * normal.x, p.y + 2.0f * normal.y, cyan, true);
    cells.plot(p.x - 2.0f * normal.x, p.y - 2.0f * normal.y, cyan, true);
    // The outer fringe swings from side to side in a ripple running outward.
    const float w = std::sin(0.7f * fi - 40.0f * t);
    // Weak parts of the wave are left out, which puts gaps between the swings to either side.
    if (std::fabs(w) > 0.5f) {
      const float side = w > 0.0f ? 4.0f : -4.0f;
      cells.plot(p.x + side * normal.x, p.y + side * normal.y, ripple, true);
    }
  }
  if (t < 0.35f && visible) plot_around(cells, {reach * c, reach * s - 6.0f}, CROSS_ARMS, white);

  const Colour sparkle = faded(AURORA_CYAN, 0.8f * f);
  if (sparkle.a == 0) return;
  for (std::uint32_t k = 0; k < 12; ++k) {
    // The seed depends on k alone, so a sparkle keeps its place along the beam from frame to
    // frame. Unsigned overflow wraps, which is well defined.
    const std::uint32_t q = 0xD2054998u + k * GOLDEN;
    const float d = length * mix(q + 0x325473BCu);
    // A sparkle waits until the tip has passed its place.
    if (d > reach) continue;
    const float a = mix(q) - 0.5f;
    const float lifted = mix(q + 0x192A39DEu) + 2.0f * t;
    // The fractional part makes a sparkle climb 10 points and start again at the bottom, twice
    // over the whole effect.
    const float phase = lifted - std::floor(lifted);
    const Point at = Point{d * c, d * s} + Point{0.0f, -6.0f} + 12.0f * a * normal + Point{0.0f, -10.0f * phase};
    cells.plot(at.x, at.y, sparkle, true);
  }
}

}  // namespace ovrid_gui::casts
