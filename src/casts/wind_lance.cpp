/*
 * Draws two overlapping stages of one cast for progress t: the gathering from the start to about
 * 0.4, and the lance from 0.28 to the end. Both take their axes and front flag from one Facing,
 * built once per call, and both are centred 6 points above the origin. The lance is plotted first
 * and the gathering after it.
 */
#include "casts/wind_lance.hpp"

#include <algorithm>
#include <cmath>

#include "casts/effect_shapes.hpp"

namespace ovrid_gui::casts {
namespace {

constexpr Colour WIND_WHITE = paint::argb(0xFFD8F4FF);
constexpr Colour WIND_CORE = paint::argb(0xFF88D0F0);
constexpr Colour WIND_RING = paint::argb(0xFF4088C8);

// u is the unit direction of the cast and n is u turned by a quarter, so positions are built as an
// amount along u plus an amount along n.
struct Facing {
  Point u;
  Point n;
  bool front;
  // Cells ahead of the point 6 above the origin take the usual flag, the others the opposite side.
  [[nodiscard]] bool front_at(Point p) const { return p.x * u.x + (p.y + 6.0f) * u.y > 0.0f ? front : u.y < -0.3f; }
};

// Needs t of at least 0.28, since p is capped only at the top. The phases follow one another:
// shooting out until 0.42, the lunge from 0.4 to 0.62, the retraction from 0.62 to 0.86, then the
// tip's fade to 1.
void lance(EffectCells& cells, const Facing& facing, float t) {
  const Point u = facing.u;
  const Point n = facing.n;
  const bool front = facing.front;
  const float p = (t - 0.28f) / 0.14f;
  const float ep = ease_out(std::min(p, 1.0f));
  const float eb = ease_out(clamp01((t - 0.4f) / 0.22f));
  const float ac = clamp01((t - 0.62f) / 0.24f);
  const float fq = clamp01((1.0f - t) / 0.14f);
  const float f3 = clamp01((1.0f - t) / 0.3f);

  const float dist = 25.6f * (0.35f + 0.65f * ep);
  const Point tip = (dist + 6.0f + 22.8f * eb) * u + Point{0.0f, -6.0f};
  // The retraction shortens the body from behind: the tip stays and base moves up to it. At ac =
  // 0.5 the body is 25.6 * 0.75 = 19.2 long and the half width 4.5. Capping w0 at half the body
  // keeps the round end from outgrowing a short lance.
  const float body = dist * (1.0f - ac * ac);
  const float half_width = 6.0f * ep * (1.0f - ac * ac);
  const float w0 = std::min(half_width, 0.5f * body);
  const Point base = tip - body * u;

  const std::uint8_t a = alpha_of(fq);
  if (a != 0) {
    cells.plot(tip.x, tip.y, Colour{a, a, a, a}, front);
    const Colour glow = faded(WIND_WHITE, 0.8f * fq);
    if (glow.a != 0) {
      for (const Point d : {Point{2, 0}, Point{-2, 0}, Point{0, 2}, Point{0, -2}})
        cells.plot(tip.x + d.x, tip.y + d.y, glow, front);
    }
  }

  const Colour edge = faded(WIND_WHITE, f3);
  if (edge.a != 0) {
    // Samples lie about a point apart: a body of 19.2 gives 20 of them. With w0 = 6 and a body of
    // 25.6, the half width is 0 at s = 0, 6 at s = 6 and 3 at s = 15.8. A body shorter than a
    // point gives one sample, and the max with 1 avoids dividing by zero.
    const std::uint32_t samples = trunc_u32(body);
    for (std::uint64_t i = 0; i <= samples; ++i) {
      const float s = static_cast<float>(i) * body / static_cast<float>(std::max<std::uint32_t>(samples, 1));
      const Point q = base + s * u;
      // A round back end, then a straight taper to the tip.
      const float hw = s < w0 ? std::sqrt(std::max(w0 * w0 - (w0 - s) * (w0 - s), 0.0f))
                              : std::max(1.0f - (s - w0) / std::max(body - w0, 2.0f), 0.0f) * w0;
      const Point side = hw * n;
      cells.plot(q.x + side.x, q.y + side.y, edge, front);
      cells.plot(q.x - side.x, q.y - side.y, edge, front);
      if (!(hw > 1.2f)) continue;
      // Two strands winding inside.
      const float psi0 = 0.45f * s - 40.0f * t;
      // The strands are half a turn apart; the sine sets the sideways place and the cosine the
      // brightness, and the phase runs towards the tip as t grows.
      for (const float psi : {psi0, psi0 + PI}) {
        const float d = clamp01((std::cos(psi) + 1.0f) / 2.0f);
        const Colour strand = faded(rgb(64.0f + 72.0f * d, 136.0f + 72.0f * d, 200.0f + 40.0f * d), f3);
        const Point at = q + 0.8f * hw * std::sin(psi) * n;
        cells.plot(at.x, at.y, strand, front);
      }
    }
  }

  // Skipped on a short body, where the two ends of the core line would meet or cross.
  if (body > w0 + 4.0f) line(cells, base + w0 * u, tip - 2.0f * u, faded(WIND_CORE, 0.7f * f3), front);

  if (eb > 0.0f && eb < 1.0f) {
    constexpr float OFFSETS[] = {-0.6f, 0.0f, 0.6f};
    for (std::uint32_t j = 0; j < 3; ++j) {
      // During the lunge three streaks trail 2 to 10 points behind the base, their cycles 0.3
      // apart, fading as they fall back.
      const float ph = std::fmod(6.0f * t + 0.3f * static_cast<float>(j), 1.0f);
      const float kk = 1.0f + 4.0f * ph;
      const Point start = base - 2.0f * kk * u + OFFSETS[j] * w0 * n;
      line(cells, start, start - 4.0f * u, faded(WIND_CORE, (1.0f - ph) * f3), front);
    }
  }
}

void gathering(EffectCells& cells, const Facing& facing, float t) {
  const Point u = facing.u;
  const Point n = facing.n;
  const Point ahead = 6.0f * u + Point{0.0f, -6.0f};
  const Point behind = -11.2f * u + Point{0.0f, -6.0f};
  // A centre moving from behind the caster to just ahead of it.
  const auto centre = [&](float x) { return behind + x * x * (ahead - behind); };
  // The circle is flattened along the facing: to 0.45 for a sideways cast, to 0.9 for a straight
  // up or down one.
  const float squash = 0.45f * (1.0f + std::fabs(u.y));
  const auto around = [&](float a) { return squash * std::sin(a) * u + std::cos(a) * n; };

  const float c = std::min(t / 0.32f, 1.0f);
  if (c < 1.0f) {
    const float w = 1.0f - c;
    const Point middle = centre(1.0f - w * w);
    const float r = 22.4f * w * w;
    // The factor is the circumference at radius 22.4, so cells stay about 4 points apart as the
    // ring shrinks: 35 at w = 1, 8 at w = 0.5. A count of 0 skips the loop and its division.
    const std::uint32_t count = trunc_u32(140.743347f * w * w / 4.0f);
    const Colour ring = faded(WIND_RING, 0.8f * w);
    if (ring.a != 0) {
      for (std::uint32_t i = 0; i < count; ++i) {
        const float a = TWO_PI * static_cast<float>(i) / static_cast<float>(count);
        const Point p = middle + r * around(a);
        cells.plot(p.x, p.y, ring, facing.front_at(p));
      }
    }
  }

  for (std::uint32_t i = 0; i < 18; ++i) {
    const std::uint32_t s = i * GOLDEN;
    const float v = (t - 0.14f * mix(s + 0xd2054998u)) / 0.26f;
    if (!(v >= 0.0f && v < 1.0f)) continue;
    const float a = (0.6f * mix(s + 0x300ad2u) + static_cast<float>(i)) * TWO_PI / 18.0f;
    const float rr = 22.4f * (0.85f + 0.15f * mix(s + 0x2e5acc0cu));
    const float g = 1.0f - 0.4f * v;
    // The radius shrinks to 0 at x = 1, so a streak spirals into the moving centre.
    const auto at = [&](float x) { return centre(x) + (1.0f - x) * rr * around(a + 1.1f * x); };
    const Point head = at(v);
    cells.plot(head.x, head.y, faded(WIND_WHITE, g), facing.front_at(head));
    for (std::uint32_t j = 0; j < 3; ++j) {
      const float fj = static_cast<float>(j);
      const float q = std::min(1.0f, fj / 3.0f);
      const Colour colour = faded(rgb(136.0f - 72.0f * q, 208.0f - 72.0f * q, 240.0f - 40.0f * q), (1.0f - fj / 3.0f) * g);
      if (colour.a == 0) continue;
      // Clamping keeps the tail from starting before the streak did: at v = 0.15 the segments run
      // 0.15 to 0.05, 0.05 to 0, and 0 to 0.
      const Point from = at(clamp01(v - 0.1f * fj));
      const Point to = at(clamp01(v - 0.1f * (fj + 1.0f)));
      line(cells, from, to, colour, facing.front_at(from));
    }
  }
}

}  // namespace

void wind_lance(EffectCells& cells, float angle, float dx, float dy, float t) {
  const Point u = unit_direction(angle, dx, dy);
  const Facing facing{u, {-u.y, u.x}, u.y > -0.3f};
  if (t >= 0.28f) lance(cells, facing, t);
  gathering(cells, facing, t);
}

}  // namespace ovrid_gui::casts
