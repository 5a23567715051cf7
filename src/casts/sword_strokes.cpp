/*
 * Draws six blade strokes around the caster, all from t and one Stroke worked out from the facing.
 * Swings and whirls describe the blade as a function of progress and let trail sample the same
 * function at earlier positions, so blade and trail can't drift apart. The thrust and the cross
 * are built from plain lines instead. The blade itself stops moving by t = 0.55 at the latest, and
 * the rest of t lets the stroke fade out.
 */
#include "casts/sword_strokes.hpp"

#include <algorithm>
#include <cmath>

#include "casts/effect_shapes.hpp"

namespace ovrid_gui::casts {
namespace {

constexpr Colour BLADE = paint::argb(0xFFF8FCFF);
constexpr Colour EDGE = paint::argb(0xFF98D8FF);
constexpr Colour DEEP = paint::argb(0xFF2850C0);
constexpr Colour GOLD_SPARK = paint::argb(0xFFF8E870);
constexpr Colour DUST = paint::argb(0xFFC8B898);
constexpr Colour GOLD_BLADE = paint::argb(0xFFF8F0A0);
constexpr Colour EMBER = paint::argb(0xFFF8C850);
constexpr Point LIFT{0.0f, -6.0f};

struct Stroke {
  Point u;         // the facing
  Point n;         // sideways
  bool front;      // a stroke toward the top of the screen is drawn behind the caster
  Point swing_end;  // the blade tip at the end of the overhead swing, lifted
};

Stroke stroke_of(float angle, float dx, float dy) {
  const Point u = unit_direction(angle, dx, dy);
  // 0.9643402 is the sine of the downward swing's final angle, 1.83865, and 5.9285116 is minus its
  // cosine times 22.4. The end point is thus blade(phi(1)) plus LIFT, and must be recomputed when
  // the angles or the blade length in vertical_swing, or LIFT, change.
  return {u, {-u.y, u.x}, u.y > -0.3f,
          {0.9643402f * 22.4f * u.x, 0.9643402f * 22.4f * u.y + 5.9285116f - 6.0f}};
}

enum class Trail { Blue, Gold };

// The colour of trail sample k of 48, fading with its distance behind the blade.
Colour trail_colour(Trail trail, float q, float fv) {
  const Colour base = trail == Trail::Blue ? rgb(152.0f - 112.0f * q, 216.0f - 136.0f * q, 255.0f - 63.0f * q)
                                           : rgb(248.0f - 40.0f * q, 152.0f - 96.0f * q, 40.0f - 16.0f * q);
  return faded(base, (1.0f - q) * fv);
}

// 49 samples of the blade vector `at(q)`, q from 0 (the blade) to 1; the first half two cells deep.
template <typename BladeAt, typename FrontOf>
void trail(EffectCells& cells, Trail kind, float fv, BladeAt at, FrontOf front_of) {
  for (std::uint32_t k = 0; k <= 48; ++k) {
    const float q = static_cast<float>(k) / 48.0f;
    const Colour colour = trail_colour(kind, q, fv);
    if (colour.a == 0) continue;
    // The callback must return the blade without LIFT, which is added below. whirl depends on
    // this: it compares y with 0 to tell front from back, and a lifted y would shift that border.
    const Point b = at(q);
    const bool front = front_of(b);
    cells.plot(b.x + LIFT.x, b.y + LIFT.y, colour, front);
    if (q < 0.5f) cells.plot(0.88f * b.x + LIFT.x, 0.88f * b.y + LIFT.y, colour, front);
  }
}

float swing_of(float t) { return ease_out(std::min(t / 0.55f, 1.0f)); }

// Variants 0 and 2: the blade swept in the plane of the facing, down (0) or up (2).
void vertical_swing(EffectCells& cells, const Stroke& stroke, bool rising, float t) {
  const float fv = clamp01((1.0f - t) / 0.4f);
  const float s = swing_of(t);
  // Angles count from straight up: p = 0 gives (0, -22.4), and pi / 2 points along the facing.
  // Down runs from -0.35 to 1.84, up from 1.84 to -0.25.
  const auto phi = [rising](float x) { return rising ? 1.83865356f - 2.08865356f * x : 2.18865347f * x - 0.35f; };
  const auto blade = [&stroke](float p) {
    return 22.4f * Point{stroke.u.x * std::sin(p), stroke.u.y * std::sin(p) - std::cos(p)};
  };
  const Point b = blade(phi(s));
  line(cells, 0.4f * b + LIFT, b + LIFT, faded(BLADE, fv), stroke.front);
  // The trail grows with the swing up to 0.6 of it, then shrinks to nothing between t = 0.55 and
  // 1. Since it is never longer than s, no sample falls before the start of the swing.
  const float length = std::min(s, 0.6f) * (1.0f - std::max((t - 0.55f) / 0.45f, 0.0f));
  trail(
      cells, Trail::Blue, fv, [&](float q) { return blade(phi(s - length * q)); },
      [&stroke](Point) { return stroke.front; });

  const Point p = stroke.swing_end;
  if (!rising) {
    // The dust starts at 0.44, shortly before the swing stops at 0.55, and its ring widens from 2
    // to 14 points.
    if (t > 0.44f) {
      const float w = 1.0f - (t - 0.44f) / 0.56f;
      ground_ring_at(cells, p.x, p.y, 2.0f * (1.0f + 6.0f * (1.0f - w * w)), 1.5f, faded(DUST, w));
    }
    return;
  }
  for (std::uint32_t k = 0; k < 6; ++k) {
    const std::uint32_t seed = 0x32847e8eu + k * GOLDEN;
    const float ph = std::fmod(mix(seed + 0xd1d53ec6u) + 1.6f * t, 1.0f);
    cells.plot(p.x + 16.0f * (mix(seed) - 0.5f), p.y - 24.0f * ph, faded(GOLD_SPARK, (1.0f - ph) * fv), stroke.front);
  }
}

void thrust(EffectCells& cells, const Stroke& stroke, float t) {
  const float fv = clamp01((1.0f - t) / 0.45f);
  const Colour edge = faded(EDGE, fv);
  const float reach = 38.08f * ease_out(std::min(t / 0.35f, 1.0f));
  const Point u = stroke.u;
  const Point n = stroke.n;
  const Point tip{reach * u.x, reach * u.y - 6.0f};
  const bool front = stroke.front;
  if (t >= 0.2f && t < 0.5f) {
    cells.plot(tip.x, tip.y, BLADE, front);
    if (edge.a != 0) {
      for (const Point d : {Point{2, 0}, Point{-2, 0}, Point{0, 2}, Point{0, -2}})
        cells.plot(tip.x + d.x, tip.y + d.y, edge, front);
    }
  }
  const Point hand{6.0f * u.x, 6.0f * u.y - 6.0f};
  line(cells, hand, tip, faded(BLADE, fv), front);
  const Point a = hand + 0.3f * reach * u;
  const Point e = 0.85f * reach * u + LIFT;
  line(cells, a + 2.0f * n, e + 2.0f * n, edge, front);
  line(cells, a - 2.0f * n, e - 2.0f * n, edge, front);
  constexpr float SIDES[] = {6.0f, -6.0f, 10.0f, -10.0f};
  for (std::uint32_t m = 0; m < 4; ++m) {
    // The phases lie 0.2 apart, so the four streaks are at different places; each slides from 0.1
    // to 0.7 of the reach, fading, and starts again.
    const float ph = std::fmod(1.5f * t + 0.2f * static_cast<float>(m), 1.0f);
    const Point q = (0.1f + 0.6f * ph) * reach * u + LIFT;
    const Point start = q + SIDES[m] * n;
    line(cells, start, start + 9.6f * u, faded(DEEP, (1.0f - ph) * fv), front);
  }
}

// Variants 3 and 5: the blade sweeps around the caster on the ground ellipse.
void whirl(EffectCells& cells, const Stroke& stroke, bool wide, float t) {
  const float fv = clamp01((1.0f - t) / 0.4f);
  const float s = swing_of(t);
  // Starts half the sweep before the facing, 3.8 / 2 = 1.9 or 4.2 / 2 = 2.1, so the arc is centred
  // on it; change each pair together.
  const float base = std::atan2(stroke.u.y, stroke.u.x) - (wide ? 2.1f : 1.9f);
  const float sweep = wide ? 4.2f : 3.8f;
  const float rx = wide ? 30.4f : 22.4f;
  const float ry = wide ? 15.2f : 11.2f;
  const auto blade = [&](float x) {
    const float p = base + sweep * x;
    return Point{rx * std::cos(p), ry * std::sin(p)};
  };
  const Point b = blade(s);
  const Colour blade_colour = faded(wide ? GOLD_BLADE : BLADE, fv);
  line(cells, 0.4f * b + LIFT, b + LIFT, blade_colour, b.y > 0.0f);
  const float length = std::min(s, 0.6f) * (1.0f - std::max((t - 0.55f) / 0.45f, 0.0f));
  trail(
      cells, wide ? Trail::Gold : Trail::Blue, fv, [&](float q) { return blade(s - length * q); },
      [](Point at) { return at.y > 0.0f; });
  if (!wide || blade_colour.a == 0) return;
  // Embers drifting down along the swept part of the arc.
  const Colour ember = faded(EMBER, fv);
  for (std::uint32_t k = 0; k < 8; ++k) {
    // Only the wide whirl gets here, so 4.2 repeats its sweep; scaling by s keeps embers off the
    // part the blade hasn't reached. The radii below are 0.9 of 30.4 and 15.2.
    const float phi = base + 4.2f * s * mix(0x60af3fc8u + k * GOLDEN);
    const float ph = std::fmod(mix(0x8eda0102u + k * GOLDEN) + 2.0f * t, 1.0f);
    cells.plot(27.36f * std::cos(phi), 13.68f * std::sin(phi) - 6.0f + 12.8f * ph, ember, std::sin(phi) > 0.0f);
  }
}

void cross(EffectCells& cells, const Stroke& stroke, float t) {
  const float fv = clamp01((1.0f - t) / 0.4f);
  const Colour blade = faded(BLADE, fv);
  const Colour edge = faded(EDGE, fv);
  const Colour deep = faded(DEEP, fv);
  const bool front = stroke.front;
  const Point m{22.4f * stroke.u.x, 22.4f * stroke.u.y - 6.0f};
  const auto cut = [&](Point p0, Point p1, Point o) {
    line(cells, p0, p1, blade, front);
    line(cells, p0 + o, p1 + o, edge, front);
    line(cells, p0 - o, p1 - o, deep, front);
  };
  const float e1 = ease_out(clamp01(4.0f * t));
  if (e1 > 0.0f) {
    // The far end moves from the start corner to the opposite one: e1 = 0 gives -12.8, 0.5 the
    // middle, 1 gives +12.8. The offset is 2 points long and at right angles to the cut.
    cut(m + Point{-12.8f, -12.8f}, m + 12.8f * (2.0f * e1 - 1.0f) * Point{1.0f, 1.0f}, {-1.4142135f, 1.4142135f});
  }
  // This cut begins at 0.2, before the first finishes at 0.25, and ends at 0.45, when the flash
  // takes over.
  const float e2 = ease_out(clamp01(4.0f * (t - 0.2f)));
  if (e2 > 0.0f) {
    cut(m + Point{12.8f, -12.8f}, m + 12.8f * Point{1.0f - 2.0f * e2, 2.0f * e2 - 1.0f}, {-1.4142135f, -1.4142135f});
  }
  if (t >= 0.45f && t < 0.7f) {
    const float z = 4.0f * (t - 0.45f);
    const Colour flash = faded(GOLD_SPARK, 1.0f - z);
    if (flash.a == 0) return;
    for (std::uint32_t k = 0; k < 8; ++k) {
      const float a = static_cast<float>(k) * TWO_PI / 8.0f + 0.4f;
      const Point at = m + 2.0f * (1.0f + 4.0f * z) * Point{std::cos(a), std::sin(a)};
      cells.plot(at.x, at.y, flash, front);
    }
  }
}

}  // namespace

void sword_stroke(EffectCells& cells, std::uint8_t variant, float angle, float dx, float dy, float t) {
  const Stroke stroke = stroke_of(angle, dx, dy);
  switch (variant) {
    case 0: vertical_swing(cells, stroke, false, t); return;
    case 1: thrust(cells, stroke, t); return;
    case 2: vertical_swing(cells, stroke, true, t); return;
    case 3: whirl(cells, stroke, false, t); return;
    case 4: cross(cells, stroke, t); return;
    case 5: whirl(cells, stroke, true, t); return;
    default: return;
  }
}

}  // namespace ovrid_gui::casts
