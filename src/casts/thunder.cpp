/*
 * Draws three effects as coloured cells around an origin, for a progress t from 0 to 1. A call
 * works out the whole picture from its arguments and keeps nothing between frames; the scatter
 * comes from mix on fixed seeds, so a ray or strike holds its place from one frame to the next.
 * Circles on the ground have y halved and height is subtracted from y. Where the front flag
 * depends on y, it is the ground y before that height is taken off.
 */
#include "casts/thunder.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "casts/effect_shapes.hpp"
#include "casts/bolt.hpp"

namespace ovrid_gui::casts {
namespace {

constexpr Colour PALE_GOLD = paint::argb(0xFFFFF8D0);
constexpr Colour GOLD = paint::argb(0xFFF8C848);
constexpr Colour DULL_GOLD = paint::argb(0xFF907050);
constexpr Colour DARK_GOLD = paint::argb(0xFF583820);
constexpr Colour SHOCK = paint::argb(0xFFF0D890);
constexpr Colour HOLY_WHITE = paint::argb(0xFFF8FCFF);
constexpr Colour HOLY_VIOLET = paint::argb(0xFFD8C0FF);
constexpr Colour HOLY_BLUE = paint::argb(0xFF90C8FF);
constexpr Colour TRAIL_LIGHT = paint::argb(0xFF98D8FF);
constexpr Colour TRAIL_DARK = paint::argb(0xFF2850C0);
constexpr Colour SPARK_GOLD = paint::argb(0xFFF8E870);
constexpr Colour WHIRL_RING = paint::argb(0xFFC8E0F8);

constexpr float WHIRL_SWEEP = 7.853982f;
// The trail behind the whirl's blade reaches at most 225 degrees.
constexpr float WHIRL_TRAIL = 3.926991f;

struct CrossCell {
  Point at;
  Colour colour;
};
// Five cells each way with gold tips, in drawing order.
constexpr CrossCell FLASH_CROSS[] = {
    {{0, 0}, PALE_GOLD}, {{2, 0}, PALE_GOLD},  {{4, 0}, GOLD},      {{-2, 0}, PALE_GOLD}, {{-4, 0}, GOLD},
    {{0, 2}, PALE_GOLD}, {{0, 4}, GOLD},       {{0, -2}, PALE_GOLD}, {{0, -4}, GOLD},
};

void flash_rays(EffectCells& cells, float t, float fade) {
  const float g = ease_out(std::min(t / 0.3f, 1.0f));
  const Colour colour = faded(lerp_colour(GOLD, DARK_GOLD, clamp01(t / 0.8f)), fade);
  for (std::uint32_t k = 0; k < 7; ++k) {
    const float theta = (static_cast<float>(k) + 0.4f * mix(0x5C858D46u + k * GOLDEN)) * TWO_PI / 7.0f;
    // The rays' seeds start 8 steps apart and a ray uses 4 of them, so the ranges do not overlap.
    const std::uint32_t bend = 0x28E7C839u + 8 * k * GOLDEN;
    Point previous{0.0f, 0.0f};
    for (std::uint32_t m = 0; m < 4; ++m) {
      const float reach = static_cast<float>(m + 1) / 4.0f;
      if (m > 0 && !(g + 0.25f >= reach)) break;
      const float a = theta + 0.6f * (mix(bend + m * GOLDEN) - 0.5f);
      const float l = 38.4f * std::min(g, reach);
      const Point joint{l * std::cos(a), 0.5f * l * std::sin(a)};
      line(cells, previous, joint, colour, false);
      previous = joint;
    }
  }
}

}  // namespace

// thunder_whirl places its blade with this same function, so a caller asking for the angle gets
// the one that is drawn.
float whirl_sweep(float angle, float t) { return angle + WHIRL_SWEEP * ease_out(t); }

void thunder_flash(EffectCells& cells, float t) {
  const float fade = clamp01((1.0f - t) / 0.35f);
  if (t < 0.15f) {
    for (const CrossCell& cell : FLASH_CROSS) cells.plot(cell.at.x, cell.at.y, cell.colour, true);
  }

  // The sparks fly until t = 0.7, then lie still while they fade. The factor s * (1 - s) makes the
  // jump a parabola that is 0 at both ends; with mix at 0.5 its top is 64 * 1.0 * 0.25 = 16
  // points.
  const float s = std::min(t / 0.7f, 1.0f);
  const float f = (1.0f - 0.5f * s) * fade;
  if (alpha_of(f) != 0) {
    const Colour gold = faded(GOLD, f);
    const Colour dull = faded(DULL_GOLD, f);
    for (std::uint32_t j = 0; j < 12; ++j) {
      const std::uint32_t q = j * GOLDEN;
      const float theta = (static_cast<float>(j) + mix(q + 0xD2054998u)) * TWO_PI / 12.0f;
      const float r = 16.0f * (0.8f + 1.4f * mix(q + 0x300AD2u)) * ease_out(s);
      const float jump = 64.0f * (0.6f + 0.8f * mix(q + 0x2E5ACC0Cu)) * s * (1.0f - s);
      const float oy = 0.5f * r * std::sin(theta);
      cells.plot(r * std::cos(theta), oy - jump, j % 3 == 0 ? gold : dull, oy > 0.0f);
    }
  }

  flash_rays(cells, t, fade);

  // Two shock rings, the second fainter and 0.15 later.
  for (const auto& [delay, strength] : {std::pair{0.05f, 0.9f}, std::pair{0.2f, 0.6f}}) {
    // A ring lives for half of the progress: the first from 0.05 to 0.55, the second from 0.2 to
    // 0.7.
    const float tau = 2.0f * (t - delay);
    if (!(tau >= 0.0f && tau < 1.0f)) continue;
    ground_ring(cells, 2.0f + 46.0f * ease_out(tau), 2.0f, faded(SHOCK, strength * (1.0f - tau) * fade));
  }
}

void holy_aurora(EffectCells& cells, float angle, float dx, float dy, float t) {
  const Point dir = unit_direction(angle, dx, dy);
  const Point side{-dir.y, dir.x};
  for (std::uint32_t n = 0; n < 7; ++n) {
    // Strike n starts at 0.07 * n and lasts 0.45, so the last one runs from 0.42 to 0.87. The
    // distances are fixed, 19.2 to 163.2 points; dx and dy only help set the direction.
    const float tau = (t - 0.07f * static_cast<float>(n)) / 0.45f;
    if (!(tau >= 0.0f && tau < 1.0f)) continue;
    const float fade = 1.0f - tau;
    // The sideways shift is seeded by n alone, so the landing point stays put through the strike.
    // The bolt's seeds, 13 * n to 13 * n + 2, do not overlap between strikes.
    const float j = mix(n * GOLDEN + 0xE2DC1E72u) - 0.5f;
    const Point p = (19.2f + 24.0f * static_cast<float>(n)) * dir + 16.0f * j * side;
    const bool front = p.y > 0.0f;
    // The bolt takes three shapes over the strike's life.
    if (tau < 0.6f) lightning::bolt(cells, p.x - 6.0f, p.y - 96.0f, p.x, p.y, 13 * n + floor_u32(5.0f * tau), fade, front);
    if (tau < 0.3f) cells.plot(p.x, p.y, HOLY_WHITE, front);
    if (alpha_of(fade) == 0) continue;
    ground_ring_at(cells, p.x, p.y, 2.0f + 11.2f * (1.0f - fade * fade), 1.5f, faded(HOLY_VIOLET, fade));
    const Colour halo = faded(HOLY_BLUE, fade);
    for (std::uint32_t k = 0; k < 12; ++k) {
      const float a = TWO_PI * static_cast<float>(k) / 12.0f;
      cells.plot(p.x + 4.0f * std::cos(a), p.y + 2.0f * std::sin(a), halo, false);
    }
  }
}

void thunder_whirl(EffectCells& cells, float angle, float t) {
  const float fade = clamp01(4.0f * (1.0f - t));
  const bool visible = alpha_of(fade) != 0;
  const float sweep = whirl_sweep(angle, t);

  if (visible) {
    const Colour blade = faded(HOLY_WHITE, fade);
    for (std::uint32_t k = 0; k < 10; ++k) {
      const float d = 25.6f * (1.0f - 0.65f * static_cast<float>(k) / 9.0f);
      const float oy = 0.5f * d * std::sin(sweep);
      cells.plot(d * std::cos(sweep), oy - 6.0f, blade, oy > 0.0f);
    }
  }

  // Early in the turn the trail is only as long as the angle covered so far, so it does not reach
  // back past the starting angle. At full length steps is floor(62.83) = 62, which gives 63
  // samples a sixteenth of a radian apart.
  const float trail = std::min(sweep - angle, WHIRL_TRAIL);
  const std::uint32_t steps = floor_u32(16.0f * trail);
  for (std::uint64_t k = 0; k <= steps; ++k) {
    const float b = static_cast<float>(k) / 16.0f;
    const float f = b / WHIRL_TRAIL;
    const Colour colour = faded(lerp_colour(TRAIL_LIGHT, TRAIL_DARK, f), (1.0f - f) * fade);
    if (colour.a == 0) continue;
    const float a = sweep - b;
    const float oy = 12.8f * std::sin(a);
    cells.plot(25.6f * std::cos(a), oy - 6.0f, colour, oy > 0.0f);
    // The leading 40 percent, about 90 degrees, gets a second row 2 points further in, which
    // thickens the trail near the blade.
    if (f < 0.4f) {
      const float inner = 11.8f * std::sin(a);
      cells.plot(23.6f * std::cos(a), inner - 6.0f, colour, inner > 0.0f);
    }
  }

  if (visible) {
    const std::uint32_t frame = floor_u32(40.0f * t);
    const Colour spark = faded(SPARK_GOLD, fade);
    // The sparks sit at fifths of the trail and flicker between the radii 29.44, 32 and 34.56 as
    // frame advances: frame 2 with m = 1 gives 9 % 3 = 0, so 29.44.
    for (std::uint32_t m = 1; m <= 4; ++m) {
      const float theta = sweep - static_cast<float>(m) * trail / 5.0f;
      const float r = 25.6f * (1.15f + 0.1f * static_cast<float>((frame + 7 * m) % 3));
      const float oy = 0.5f * r * std::sin(theta);
      cells.plot(r * std::cos(theta), oy - 6.0f, spark, oy > 0.0f);
    }
  }

  // This ring fades by v, which reaches 1 together with t, so fade is not applied to it.
  if (t > 0.3f) {
    const float v = (t - 0.3f) / 0.7f;
    ground_ring(cells, 25.6f + 22.4f * v, 3.0f, faded(WHIRL_RING, 0.8f * (1.0f - v)));
  }
}

}  // namespace ovrid_gui::casts
