/*
 * Draws arrows as points on the effect cells, relative to the caster and as a function of the
 * progress t from 0 to 1. The effects work out a tip and a unit direction and leave the drawing to
 * arrow, directly or through flight. Shots at a target test too_near first, because they divide by
 * the distance; the piercing arrow gets its direction from unit_direction instead.
 */
#include "casts/arrows.hpp"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "casts/effect_shapes.hpp"
#include "casts/ice.hpp"

namespace ovrid_gui::casts {
namespace {

constexpr Colour TIP = paint::argb(0xFFF0F8FF);
constexpr Colour SHAFT = paint::argb(0xFFB88848);
constexpr Colour NOCK = paint::argb(0xFFE8E8D8);
constexpr Colour SHOT_HEAD = paint::argb(0xFFD0F8C8);
constexpr Colour SHOT_TAIL = paint::argb(0xFF48A060);
constexpr Colour PIERCING_HEAD = paint::argb(0xFFFFF4C0);
constexpr Colour PIERCING_TAIL = paint::argb(0xFFD89028);
// cos and sin of 0.3 rad: the volley's side arrows.
constexpr float SPREAD_COS = 0.9553365f;
constexpr float SPREAD_SIN = 0.29552022f;

// The arrow flying from just off the launch point to the aim point over `flight` of the progress.
void flight(EffectCells& cells, float dx, float dy, float progress, Colour head, Colour tail) {
  // Callers have ruled out distances under 2, so the division is sound.
  const float d = std::hypot(dx, dy);
  const Point u{dx / d, dy / d};
  // Starts 4 points out, but not beyond the target: at distance 3 start and aim coincide.
  const float out = std::min(d, 4.0f);
  const Point start{out * u.x, out * u.y - 6.0f};
  const Point aim{dx, dy - 6.0f};
  const Point tip = start + progress * (aim - start);
  arrow(cells, tip.x, tip.y, u.x, u.y, head, tail, 1.0f);
}

// The negated comparison also rejects a NaN distance.
bool too_near(float dx, float dy) { return !(std::hypot(dx, dy) >= 2.0f); }

}  // namespace

void arrow(EffectCells& cells, float x, float y, float ux, float uy, Colour head, Colour tail, float alpha) {
  // The distance from the launch point in steps of 2 points. A tip 10 points out gives 5, so parts
  // up to step 5 appear and the trail's last three are held back; the arrow seems to emerge from
  // its origin.
  const float g = std::hypot(x, y + 6.0f) / 2.0f;
  const auto back = [&](float steps) { return Point{x - 2.0f * steps * ux, y - 2.0f * steps * uy}; };
  const auto put = [&](Point at, float needs, Colour colour) {
    if (g >= needs) cells.plot(at.x, at.y, colour, true);
  };
  put(back(0), 0, faded(TIP, alpha));
  for (const float k : {1.0f, 2.0f, 3.0f}) put(back(k), k, faded(SHAFT, alpha));
  put(back(4), 4, faded(NOCK, alpha));
  // The two feathers: level with the nock, 8 points back, and 2 points to either side along the
  // perpendicular.
  put({x - 8.0f * ux - 2.0f * uy, y - 8.0f * uy + 2.0f * ux}, 4, faded(NOCK, 0.8f * alpha));
  put({x - 8.0f * ux + 2.0f * uy, y - 8.0f * uy - 2.0f * ux}, 4, faded(NOCK, 0.8f * alpha));
  // Toward the end the trail takes on more of the tail colour and gets fainter.
  for (const auto& [steps, blend, strength] : {std::tuple{5.0f, 0.2f, 0.8f}, std::tuple{6.0f, 0.4f, 0.6f},
                                               std::tuple{7.0f, 0.6f, 0.4f}, std::tuple{8.0f, 0.8f, 0.2f}})
    put(back(steps), steps, faded(lerp_colour(head, tail, blend), strength * alpha));
}

void shot(EffectCells& cells, float dx, float dy, float t) {
  if (too_near(dx, dy)) return;
  if (t < 0.75f) {
    flight(cells, dx, dy, t / 0.75f, SHOT_HEAD, SHOT_TAIL);
    return;
  }
  // The last quarter is the impact, with c falling from 1 to 0; t = 0.875 gives 0.5.
  const float c = 1.0f - 4.0f * (t - 0.75f);
  if (alpha_of(c) == 0) return;
  const Point aim{dx, dy - 6.0f};
  cells.plot(aim.x, aim.y, faded(TIP, c), true);
  // The sparks' offset grows from 2 to 5, quickly at first: it is already 4.25 at c = 0.5.
  const float o = 2.0f * (1.0f + 1.5f * (1.0f - c * c));
  const Colour spark = faded(SHOT_HEAD, c);
  for (const Point d : {Point{o, o}, Point{-o, o}, Point{o, -o}, Point{-o, -o}})
    cells.plot(aim.x + d.x, aim.y + d.y, spark, true);
}

void multi_arrow(EffectCells& cells, float dx, float dy, float t) {
  if (too_near(dx, dy)) return;
  const float d = std::hypot(dx, dy);
  const Point u{dx / d, dy / d};
  // Runs from 4 points to the full distance: for d = 20 and t = 0.5 it is 12. Targets nearer than
  // 4 keep it at 4.
  const float reach = std::max(d - 4.0f, 0.0f) * t + 4.0f;
  // Full strength until t = 0.7, then a linear fade to nothing.
  const float alpha = clamp01((1.0f - t) / 0.3f);
  // The middle arrow first: it keeps the cells it shares with the others.
  for (const Point v : {u, Point{SPREAD_COS * u.x + SPREAD_SIN * u.y, SPREAD_COS * u.y - SPREAD_SIN * u.x},
                        Point{SPREAD_COS * u.x - SPREAD_SIN * u.y, SPREAD_COS * u.y + SPREAD_SIN * u.x}})
    arrow(cells, v.x * reach, v.y * reach - 6.0f, v.x, v.y, SHOT_HEAD, SHOT_TAIL, alpha);
}

void ice_arrow(EffectCells& cells, float dx, float dy, float t) {
  if (too_near(dx, dy)) return;
  if (t < 0.35f) {
    flight(cells, dx, dy, t / 0.35f, ICE_WHITE, ICE_BLUE);
    return;
  }
  // Rescales the time after the hit to 0 to 1. The spikes are fully grown at s = 0.3 (t = 0.545),
  // stand until s = 0.4 (t = 0.61), then shatter over the rest.
  const float s = (t - 0.35f) / 0.65f;
  if (s < 0.4f) {
    ice_spikes(cells, dx, dy, ease_out(std::min(s / 0.3f, 1.0f)), t);
  } else {
    ice_shatter(cells, dx, dy, (s - 0.4f) / 0.6f);
  }
}

void piercing_arrow(EffectCells& cells, float angle, float dx, float dy, float t) {
  const float d = std::hypot(dx, dy);
  // No distance test here: a target too near to give a direction is replaced by the angle.
  const Point u = unit_direction(angle, dx, dy);
  // 64 points past the target at the end, 112 out without one.
  const float reach = (d < 2.0f ? 108.0f : d + 60.0f) * t + 4.0f;
  const float alpha = clamp01((1.0f - t) / 0.3f);
  arrow(cells, u.x * reach, u.y * reach - 6.0f, u.x, u.y, PIERCING_HEAD, PIERCING_TAIL, alpha);
}

}  // namespace ovrid_gui::casts
