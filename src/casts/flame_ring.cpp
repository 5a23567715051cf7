/*
 * Draws two effects made of flame balls, each split by t into phases that meet without a jump. The
 * ring opens, turns and bursts, with its balls sorted by depth before plotting so the nearer ones
 * come first. The chain flies to its target, flashes there and grows six branches that burn down
 * from their tips. Ball positions are computed on the flattened ground circle and then raised by 6
 * points, and the front or back choice in the ring uses the ground position, not the raised one.
 */
#include "casts/flame_ring.hpp"

#include <array>
#include <cmath>

#include "casts/effect_shapes.hpp"
#include "casts/flame.hpp"

namespace ovrid_gui::casts {
namespace {

constexpr std::uint8_t BALLS = 6;
constexpr float RING_RADIUS = 35.2f;
// Indexed by k - 1 in the trail loop of flame_ring, so the array must have as many entries as that
// loop has steps.
constexpr std::array<Colour, 5> TRAIL_COLOURS{paint::argb(0xD5CF7F21), paint::argb(0xAAA5651B),
                                              paint::argb(0x80681C0C), paint::argb(0x55451308),
                                              paint::argb(0x2B100F0F)};

// The turn phi is separate from the facing theta so that the trail can ask for the angle at an
// earlier turn.
float ball_angle(std::uint8_t i, float theta, float phi) {
  return static_cast<float>(i) * TWO_PI / 6.0f + theta + phi;
}

// Sparks of each ball flying out; the ball's own centre flashes for the first quarter.
void burst(EffectCells& cells, std::span<const std::uint8_t> order, float theta, float phi, float radius, float t) {
  // The burst fills t from 0.8 to 1, with u as its own progress.
  const float u = (t - 0.8f) / 0.2f;
  const float q = 1.0f - u;
  if (alpha_of(q) == 0) return;
  const Colour flash = faded(FIRE_WHITE, q);
  const float uc = clamp01(u);
  const Colour spark = faded(rgb(248.0f - 40.0f * uc, 200.0f - 144.0f * uc, 80.0f - 56.0f * uc), q);
  // The spark circle's radius in cells, easing from 1 to 4, which is 2 to 8 points.
  const float k = 1.0f + 3.0f * (1.0f - q * q);
  for (const std::uint8_t i : order) {
    const float a = ball_angle(i, theta, phi);
    const float oy = 0.5f * radius * std::sin(a);
    const Point centre{radius * std::cos(a), oy - 6.0f};
    if (u < 0.25f) cells.plot(centre.x, centre.y, flash, oy > 0.0f);
    for (std::uint8_t m = 0; m < 6; ++m) {
      // Odd balls have their sparks turned by half a step, 30 degrees, so neighbouring bursts do
      // not look alike.
      const float b = (0.5f * static_cast<float>(i % 2) + static_cast<float>(m)) * TWO_PI / 6.0f;
      const float sy = 2.0f * k * std::sin(b);
      // A spark adds its own offset to the ball's ground depth, so one burst can reach both in
      // front of and behind the figure.
      cells.plot(centre.x + 2.0f * k * std::cos(b), centre.y + sy, spark, sy + oy > 0.0f);
    }
  }
}

}  // namespace

void flame_ring(EffectCells& cells, float angle, float t) {
  const std::uint32_t seed0 = trunc_u32(40.0f * t);
  const float opened = ease_out(std::min(t / 0.15f, 1.0f));
  const float c = clamp01((t - 0.15f) / 0.65f);
  // A smoothstep, starting and stopping gently: t = 0.475 gives c = 0.5 and an eighth of a full
  // turn. It begins once the ring is open and is complete at t = 0.8, so the balls stand still
  // while they burst.
  const float phi = (3.0f - 2.0f * c) * c * c * HALF_PI;
  const float radius = RING_RADIUS * opened;

  std::array<float, BALLS> keys{};
  for (std::uint8_t i = 0; i < BALLS; ++i) keys[i] = 0.5f * std::sin(ball_angle(i, angle, phi)) * radius;
  std::array<std::uint8_t, BALLS> order{};
  order_by_descending(keys, order);

  if (t < 0.8f) {
    for (const std::uint8_t i : order) {
      const float a = ball_angle(i, angle, phi);
      const float oy = 0.5f * radius * std::sin(a);
      // flame_ball takes the lower left core cell and centres its sparks at (x + 1, y - 1). The
      // offsets -1 and -5 therefore put the middle on the circle, 6 points up, where the trail and
      // the burst are drawn.
      flame_ball(cells, radius * std::cos(a) - 1.0f, oy - 5.0f, 5 * i + seed0, oy > 0.0f);
    }
    // A second pass, so that every ball is plotted before any trail; in one loop a near ball's
    // trail could take cells of a ball behind it.
    for (const std::uint8_t i : order) {
      for (std::uint8_t k = 1; k <= 5; ++k) {
        const float phi_k = phi - 0.07f * static_cast<float>(k);
        // Early in the turn the trail is shorter, because the ring never stood at a negative turn.
        if (phi_k < 0.0f) break;
        const float a = ball_angle(i, angle, phi_k);
        const float oy = 0.5f * radius * std::sin(a);
        cells.plot(radius * std::cos(a), oy - 6.0f, TRAIL_COLOURS[k - 1], oy > 0.0f);
      }
    }
  } else {
    burst(cells, order, angle, phi, radius, t);
  }

  // The dim red circle under the ring keeps its full size.
  const Colour glow = faded(FIRE_SCORCH, clamp01((1.0f - t) / 0.2f) * opened * 0.7f);
  if (glow.a == 0) return;
  for (std::uint8_t j = 0; j < 55; ++j) {
    const float a = static_cast<float>(j) * TWO_PI / 55.0f;
    cells.plot(RING_RADIUS * std::cos(a), 17.6f * std::sin(a), glow, false);
  }
}

void flame_chain(EffectCells& cells, float dx, float dy, float t) {
  if (t < 0.25f) {
    const float g = 4.0f * t;
    // At g = 1 this is (dx, dy - 6), the spot where the impact ball below takes over.
    flame_ball(cells, g * dx, g * dy - 6.0f + 2.0f * std::sin(-PI * g), trunc_u32(40.0f * t), true);
    return;
  }
  const float v = (t - 0.25f) / 0.75f;
  const float q = 1.0f - v;
  const bool visible = alpha_of(q) != 0;
  const float vc = clamp01(v);
  const Colour chain = faded(rgb(248.0f - 40.0f * vc, 240.0f - 184.0f * vc, 160.0f - 136.0f * vc), q);
  const Colour tip = faded(FIRE_EMBER, q);
  const std::uint32_t seed2 = trunc_u32(20.0f * t);
  // The branches reach their full 32 points at v = 0.25, when the impact ball disappears and the
  // tip flames appear.
  const float e2 = ease_out(std::min(4.0f * v, 1.0f));
  const float length = 32.0f * e2;
  // The tip flames start 6 rows high and burn down to none at v = 1; v = 0.4 gives 4.8, so 4 rows.
  const std::int32_t rows = trunc_i32(6.0f * (1.0f - clamp01((v - 0.25f) / 0.75f)));

  if (v < 0.25f) {
    flame_ball(cells, dx, dy - 6.0f, trunc_u32(40.0f * t), true);
    const float rr = 2.0f * (2.0f + 5.0f * ease_out(4.0f * v));
    for (std::uint8_t k = 0; k < 10; ++k) {
      const float a = static_cast<float>(k) * TWO_PI / 10.0f;
      cells.plot(dx + rr * std::cos(a), dy - 6.0f + rr * std::sin(a), FIRE_ORANGE, true);
    }
  }
  for (std::uint32_t j = 0; j < 6; ++j) {
    // The offset is at most 0.3 of a branch's 60 degree sector and does not depend on t, so the
    // branches are uneven but keep their directions.
    const float a = (static_cast<float>(j) + 0.3f * mix(j * GOLDEN + 0xb4b15d38u)) * TWO_PI / 6.0f;
    const Point d{length * std::cos(a), 0.5f * length * std::sin(a)};
    // The chain lies at the height of the target point; the lit segments change every 0.05.
    for (std::uint32_t m = 0; m < 6; ++m) {
      // Three of the six segments are lit at a time, and the other three when seed2 steps on.
      if ((seed2 + m) % 2 != 0) continue;
      const float from = static_cast<float>(m) / 6.0f;
      const float to = static_cast<float>(m + 1) / 6.0f;
      line(cells, dx + from * d.x, dy + from * d.y, dx + to * d.x, dy + to * d.y, chain, false);
    }
    if (e2 >= 1.0f && visible) {
      const Point end{dx + d.x, dy + d.y};
      const bool front = d.y > 0.0f;
      for (std::int32_t r = 0; r < rows; ++r) {
        // The body runs only while rows is positive, so the divisor is never zero.
        const float qr = std::min(1.0f, static_cast<float>(r) / static_cast<float>(rows));
        const Colour colour = faded(rgb(248.0f - 40.0f * qr, 240.0f - 184.0f * qr, 160.0f - 136.0f * qr), q);
        cells.plot(end.x, end.y - 2.0f * static_cast<float>(r), colour, front);
      }
      // One empty row separates the ember from the flame below it; it stays after the flame has
      // burned down to no rows.
      cells.plot(end.x, end.y - 2.0f * static_cast<float>(rows + 1), tip, front);
    }
  }
  if (visible) ground_ring_at(cells, dx, dy, 16.0f * e2, 2.0f, faded(FIRE_SCORCH, q));
}

}  // namespace ovrid_gui::casts
