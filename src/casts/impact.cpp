/*
 * Draws two effects that travel along the line from the caster to the target. Both build a unit
 * vector u along that line and n across it, then place every cell as a sum of the two, lifted 6
 * points. impact switches from a flying bolt to a burst at t = 0.4, while vacuum_wave moves until
 * 0.7 and then fades in place. All cells go through plot_at, which puts them in the front pass.
 */
#include "casts/impact.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "casts/effect_shapes.hpp"

namespace ovrid_gui::casts {
namespace {

constexpr Colour IMPACT_HEAD = paint::argb(0xFFFCF0FF);
constexpr Colour IMPACT_VIOLET = paint::argb(0xFFC878F8);
// The bolt's tail: fixed colours, not faded further.
constexpr Colour IMPACT_TAIL[] = {paint::argb(0xCC9255BE), paint::argb(0x99633788), paint::argb(0x663B1F56),
                                  paint::argb(0x331A0C29)};
constexpr Colour WAVE_SPARK = paint::argb(0xFFF8FCFF);

struct WaveForm {
  float half_width;
  std::int32_t points;  // per side
  Colour core;
  Colour centre_tint;
  Colour tip_tint;
};
constexpr WaveForm WAVE_FORMS[] = {
    {17.6f, 13, paint::argb(0xFFF8FCFF), paint::argb(0xFF98D8FF), paint::argb(0xFF2850C0)},
    {11.2f, 8, paint::argb(0xFFF0E8FF), paint::argb(0xFFB8A0F0), paint::argb(0xFF6048C0)},
};

// The delay is a share of the run, not of the cast's time; the strength multiplies the common
// fade.
struct Echo {
  float delay;
  float strength;
};
constexpr Echo ECHOES[] = {{0.0f, 1.0f}, {0.08f, 0.5f}, {0.16f, 0.25f}};

void plot_at(EffectCells& cells, Point at, Colour colour) { cells.plot(at.x, at.y, colour, true); }

}  // namespace

void impact(EffectCells& cells, float dx, float dy, float t) {
  const float d = std::hypot(dx, dy);
  // Written as a negation so that a NaN distance also returns; it keeps the division below away
  // from zero.
  if (!(d >= 2.0f)) return;
  const Point u{dx / d, dy / d};
  const Point n{-u.y, u.x};
  if (t < 0.4f) {
    const float e = ease_out(t / 0.4f);
    const Point head{e * dx, e * dy - 6.0f};
    // Three full swings over the flight; at each zero crossing both sparks meet on the path at b.
    const float w = std::sin(6.0f * PI * e);
    const Point b = head - 4.0f * u;
    plot_at(cells, head, IMPACT_HEAD);
    for (const Point off : {Point{2, 0}, Point{-2, 0}, Point{0, 2}, Point{0, -2}}) plot_at(cells, head + off, IMPACT_VIOLET);
    // Two sparks swinging across the path.
    plot_at(cells, b + 6.0f * w * n, IMPACT_VIOLET);
    plot_at(cells, b - 6.0f * w * n, IMPACT_VIOLET);
    plot_at(cells, b, IMPACT_TAIL[0]);
    plot_at(cells, head - 6.0f * u, IMPACT_TAIL[1]);
    plot_at(cells, head - 8.0f * u, IMPACT_TAIL[2]);
    plot_at(cells, head - 10.0f * u, IMPACT_TAIL[3]);
    return;
  }
  // The burst has its own progress: t = 0.7 gives v = 0.5.
  const float v = (t - 0.4f) / 0.6f;
  const float fade = 1.0f - v;
  if (alpha_of(fade) == 0) return;
  const Point c{dx, dy - 6.0f};
  if (v < 0.3f) plot_at(cells, c, faded(IMPACT_HEAD, fade));
  const auto lilac = [fade](float x) {
    return faded(rgb(252.0f - 140.0f * x, 240.0f - 192.0f * x, 255.0f - 63.0f * x), fade);
  };
  const Colour c1 = lilac(std::min(v + 0.2f, 1.0f));
  const Colour c2 = lilac(std::min(v + 0.4f, 1.0f));
  for (std::uint32_t i = 0; i < 8; ++i) {
    const float a = TWO_PI * static_cast<float>(i) / 8.0f;
    const Point dir{std::cos(a), std::sin(a)};
    // Rays alternate between long and short and slow down as they grow: at v = 0.5 they reach 9
    // and 5.25 points.
    const float s = (i % 2 == 0 ? 12.0f : 7.0f) * (1.0f - fade * fade);
    // The lower bound of 2 keeps both dots of a ray off the centre while the ray is still short.
    plot_at(cells, c + std::max(s, 2.0f) * dir, c1);
    plot_at(cells, c + std::max(s - 2.0f, 2.0f) * dir, c2);
  }
}

void vacuum_wave(EffectCells& cells, std::uint8_t variant, float angle, float dx, float dy, float t) {
  // Must come before the table is indexed.
  if (variant >= std::size(WAVE_FORMS)) return;
  const WaveForm& form = WAVE_FORMS[variant];
  const Point u = unit_direction(angle, dx, dy);
  const Point n{-u.y, u.x};
  const float d = std::hypot(dx, dy);
  // The crescent starts 8 points out, so the run is shortened by as much: a target 50 away gives a
  // run of 42, ending at 50. A target nearer than 8 gives a run of 0.
  const float run = d < 2.0f ? 72.0f : std::max(d - 8.0f, 0.0f);
  const float f = clamp01((1.0f - t) / 0.3f);
  // The wave arrives at t = 0.7, then fades where it stands.
  const float p = std::min(t / 0.7f, 1.0f);
  const Point lift{0.0f, -6.0f};

  for (const Echo& echo : ECHOES) {
    // An echo appears once the wave has covered its delay. Since p stops at 1, echoes halt short
    // of the wave, the last by 0.16 of the run.
    if (!(echo.delay <= p)) continue;
    const float h = echo.strength * f;
    const bool visible = alpha_of(h) != 0;
    const bool edged = alpha_of(0.7f * h) != 0;
    const Point middle = ((p - echo.delay) * run + 8.0f) * u + lift;
    for (std::int32_t i = -form.points; i <= form.points; ++i) {
      const float side = static_cast<float>(i) / static_cast<float>(form.points);
      const float off = std::fabs(side);
      // A crescent bulging 6 points forward in the middle.
      const Point at = middle + 6.0f * (1.0f - side * side) * u + side * form.half_width * n;
      if (visible) {
        plot_at(cells, at, faded(form.core, h));
        plot_at(cells, at - 2.0f * u, faded(lerp_colour(form.centre_tint, form.tip_tint, off), h));
      }
      // A third row thickens only the middle, where off is below 0.6: with 13 points per side that
      // is i from -7 to 7.
      if (1.0f - off > 0.4f && edged) plot_at(cells, at - 4.0f * u, faded(form.tip_tint, 0.7f * h));
    }
  }

  if (variant != 0 || alpha_of(f) == 0) return;
  // The spark pattern changes 30 times over the cast, and each set has six keys of its own: t =
  // 0.5 gives set 15 and keys 90 to 95.
  const std::uint32_t set = floor_u32(30.0f * t);
  const Colour spark = faded(WAVE_SPARK, f);
  const Point front = (p * run + 8.0f) * u + lift;
  for (std::uint32_t q = 0; q < 6; ++q) {
    const std::uint32_t key = 6 * set + q;
    const Point at = front + (2.0f * noise(key) - 1.0f) * 17.6f * n +
                     Point{12.0f * (noise(key + 50) - 0.5f), 12.0f * (noise(key + 90) - 0.5f)};
    plot_at(cells, at, spark);
  }
}

}  // namespace ovrid_gui::casts
