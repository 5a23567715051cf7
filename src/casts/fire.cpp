/*
 * Draws three fire spells as functions of the cast's progress t, holding no state between calls,
 * so a frame depends only on its arguments. Each derives its phases and fades from t, then plots
 * cells relative to the effect's origin. Scatter comes from noise with fixed keys where a particle
 * must keep its course, and with keys that step with time where the fire should flicker. The
 * fireball and the circle of columns hand their flames to flame_ball and flame_column, while the
 * pillar is plotted cell by cell here.
 */
#include "casts/fire.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "casts/effect_shapes.hpp"

namespace ovrid_gui::casts {
namespace {

// One ground crack: the unit vector it runs along, the unit vector across it for its flanks, and
// its full length in points. The vertical arms are half as long as the horizontal ones, which
// matches the half-height ground circles.
struct CrackArm {
  Point direction;
  Point side;
  float length;
};
constexpr CrackArm CRACK_ARMS[] = {
    {{1, 0}, {0, 1}, 28.8f}, {{-1, 0}, {0, 1}, 28.8f}, {{0, 1}, {1, 0}, 14.4f}, {{0, -1}, {1, 0}, 14.4f}};

float fraction(float x) { return x - std::floor(x); }

// Runs from t = 0.6 to 1, with v as its own progress from 0 to 1. Flash, embers and sparks spread
// around a centre 6 points above the target, where the flight ends; the scorch lies at the target
// point itself.
void fireball_impact(EffectCells& cells, float dx, float dy, float t) {
  const float v = (t - 0.6f) / 0.4f;
  const float fade = 1.0f - v;
  const Point c{dx, dy - 6.0f};
  if (alpha_of(fade) != 0) {
    // The flash lasts until t = 0.7.
    if (v < 0.25f) {
      const Colour flash = faded(FIRE_WHITE, fade);
      for (int i = -1; i <= 1; ++i)
        for (int j = -1; j <= 1; ++j) cells.plot(c.x + 2.0f * i, c.y + 2.0f * j, flash, true);
    }
    // Since fade is 1 - v, this is ease_out(v). The ember circle grows from 3 to 15 points and the
    // spark circle from 2 to 8, both slowing toward the end.
    const float spread = 1.0f - fade * fade;
    const Colour ember = faded(rgb(248.0f - 40.0f * v, 152.0f - 96.0f * v, 40.0f - 16.0f * v), fade);
    const float ember_r = 2.0f * (1.5f + 6.0f * spread);
    for (std::uint32_t i = 0; i < 12; ++i) {
      // The noise shifts an ember by less than one 30 degree step, so each stays in its own
      // sector. The key leaves out t, so embers fly straight instead of jumping about.
      const float theta = (static_cast<float>(i) + noise(700 + i)) * TWO_PI / 12.0f;
      cells.plot(c.x + ember_r * std::cos(theta), c.y + ember_r * std::sin(theta), ember, true);
    }
    const Colour spark = faded(rgb(248.0f, 240.0f - 88.0f * v, 160.0f - 120.0f * v), fade);
    const float spark_r = 2.0f * (1.0f + 3.0f * spread);
    for (std::uint32_t m = 0; m < 6; ++m) {
      // 30, 90, ... 330 degrees.
      const float alpha = static_cast<float>(1 + 2 * m) * PI / 6.0f;
      cells.plot(c.x + spark_r * std::cos(alpha), c.y + spark_r * std::sin(alpha), spark, true);
    }
  }
  const Colour scorch = faded(FIRE_SCORCH, 0.8f * fade);
  if (scorch.a == 0) return;
  for (std::uint32_t i = 0; i < 15; ++i) {
    const float a = TWO_PI * static_cast<float>(i) / 15.0f;
    cells.plot(dx + 9.6f * std::cos(a), dy + 4.8f * std::sin(a), scorch, false);
  }
}

void ring_of(EffectCells& cells, std::uint32_t count, float rx, float ry, Colour colour) {
  if (colour.a == 0) return;
  for (std::uint32_t i = 0; i < count; ++i) {
    const float a = TWO_PI * static_cast<float>(i) / static_cast<float>(count);
    cells.plot(rx * std::cos(a), ry * std::sin(a), colour, false);
  }
}

}  // namespace

void fireball(EffectCells& cells, float dx, float dy, float t) {
  if (t >= 0.6f) {
    fireball_impact(cells, dx, dy, t);
    return;
  }
  // The seed changes every 0.025 of t, so the ball's sparks hold still in between.
  const std::uint32_t flicker = floor_u32(40.0f * t);
  const float g = t / 0.6f;
  // An arc rising 6 points above the straight line half way.
  const auto path = [dx, dy](float x) { return Point{dx * x, dy * x - 6.0f + 6.0f * std::sin(-PI * x)}; };
  const Point ball = path(g);
  flame_ball(cells, ball.x, ball.y, flicker, true);
  for (std::uint32_t k = 1; k <= 8; ++k) {
    const float gk = g - 0.035f * static_cast<float>(k);
    // Later trail points lie even further back, so the loop can stop at the first one before the
    // launch. At g = 0.1 only k = 1 and 2 are drawn.
    if (gk < 0.0f) break;
    const Point at = path(gk);
    const Colour colour = k <= 2 ? FIRE_ORANGE : k <= 5 ? FIRE_RED : FIRE_SMOKE;
    cells.plot(at.x + 1.0f, at.y - 1.0f + 4.0f * (noise(flicker + k) - 0.5f),
               faded(colour, 1.0f - static_cast<float>(k) / 9.0f), true);
  }
}

std::array<FlameColumn, HELLFIRE_COLUMNS> golden_spiral(float angle) {
  std::array<FlameColumn, HELLFIRE_COLUMNS> columns{};
  for (std::uint32_t i = 0; i < HELLFIRE_COLUMNS; ++i) {
    // The step is the golden angle in radians, which keeps successive columns from lining up in
    // spokes. The square root in rho gives every column an equal share of the area; without it
    // they would crowd the middle.
    const float theta = angle + 2.399963f * static_cast<float>(i);
    const float rho = 41.6f * std::sqrt((static_cast<float>(i) + 0.5f) / 14.0f);
    // Starts fall below 0.45 and hellfire gives a column 0.55 of the cast, so the last one has
    // burned out by t = 1. Heights run from 4 up to nearly 8 rows.
    columns[i] = {rho * std::cos(theta), 0.5f * rho * std::sin(theta), i, 0.45f * noise(i),
                  4.0f * (1.0f + noise(101 + i))};
  }
  return columns;
}

void hellfire(EffectCells& cells, float angle, float t) {
  const float f = clamp01((1.0f - t) / 0.2f);
  const auto columns = golden_spiral(angle);
  std::array<float, HELLFIRE_COLUMNS> depth{};
  for (std::size_t i = 0; i < HELLFIRE_COLUMNS; ++i) depth[i] = columns[i].y;
  std::array<std::uint8_t, HELLFIRE_COLUMNS> order{};
  order_by_descending(depth, order);
  for (const std::uint8_t i : order) {
    const FlameColumn& column = columns[i];
    // Before its start a column's progress is negative and flame_column draws nothing. Columns
    // below the caster's origin pass in front of the figures.
    flame_column(cells, column, (t - column.start) / 0.55f, t, f, column.y > 0.0f);
  }
  // The scorch comes up over the first 0.15 of the cast and goes with f over the last 0.2.
  const float e = std::min(t / 0.15f, 1.0f) * f * 0.8f;
  ring_of(cells, 65, 41.6f, 20.8f, faded(FIRE_SCORCH, e));
  ring_of(cells, 23, 22.88f, 11.44f, faded(FIRE_SCORCH, 0.7f * e));
}

void fire_dragon(EffectCells& cells, float dx, float dy, float t) {
  const float time = 3.6f * t;  // seconds
  const float rise = clamp01((time - 0.1f) / 0.35f);
  const float f = clamp01((3.6f - time) / 0.6f);
  // Counted in rows of 2 points, so the full 56 rows stand 112 points tall. The sine makes the
  // pillar sway by up to 16 % below that.
  const float height = ease_out(rise) * 56.0f * (0.92f + 0.08f * std::sin(9.0f * time));
  const bool visible = alpha_of(f) != 0;
  const bool half_visible = alpha_of(0.5f * f) != 0;
  const Colour white = faded(FIRE_WHITE, f);
  const Colour orange = faded(FIRE_ORANGE, f);
  const Colour red = faded(FIRE_RED, f);

  if (height >= 1.0f) {
    const std::uint32_t s = floor_u32(12.0f * time);
    // As the pillar fades its lower half burns away first.
    const std::uint32_t base = trunc_u32(std::ceil(height * 0.5f * (1.0f - f)));
    for (int c = -3; c <= 3; ++c) {
      const float fc = static_cast<float>(c);
      const auto key = static_cast<std::uint32_t>(c + 3);
      const float q = static_cast<float>(std::abs(c)) / 3.0f;
      // The outermost columns end 4 rows below the middle one, and the noise cuts up to 3 more,
      // redrawn twelve times a second with s. A top at or below base leaves the column empty.
      const float top = height - 4.0f * q * q - 3.0f * noise(31 * s + key);
      for (std::uint32_t j = base; static_cast<float>(j) < top; ++j) {
        const float fj = static_cast<float>(j);
        // Low values are the hottest colour: w grows with height and toward the edges, and the
        // sine sends waves up the pillar.
        const float w = 0.45f * fj / height + 0.6f * q + 0.15f * std::sin(0.8f * fj - 18.0f * time + fc);
        const Colour colour = w < 0.35f ? FIRE_WHITE : w < 0.65f ? FIRE_ORANGE : FIRE_RED;
        const float x = dx + 2.0f * fc;
        const float y = dy - 2.0f * fj;
        // Most of the foot burns behind whoever stands in it.
        if (j <= 7 && noise(97 * s + 17 * j + key) < 0.3f) {
          if (half_visible) cells.plot(x, y, faded(colour, 0.5f * f), true);
        } else if (visible) {
          cells.plot(x, y, faded(colour, f), j >= 8);
        }
      }
    }
    for (std::uint32_t i = 0; i < 10; ++i) {
      // Each ember repeats its climb 1.2 times a second, offset by its own noise. It leaves the
      // pillar's top at p = 0 and fades out 12 rows higher.
      const float p = fraction(noise(1300 + i) + 1.2f * time);
      const Colour ember = faded(FIRE_EMBER, (1.0f - p) * f);
      const float drift = std::sin(static_cast<float>(i) + 6.0f * p) + 3.0f * (2.0f * noise(1310 + i) - 1.0f);
      cells.plot(dx + 2.0f * drift, dy - 2.0f * (12.0f * p + height), ember, true);
    }
  }

  // The cracks show from the start, before the pillar rises.
  const float u = std::min(4.0f * time, 1.0f);
  for (const CrackArm& arm : CRACK_ARMS) {
    // Half the length is the number of 2-point steps: fully grown, the long arms reach n = 14 and
    // the short ones n = 7.
    const std::int32_t n = round_i32(ease_out(u) * arm.length / 2.0f);
    for (std::int32_t j = 0; j <= n; ++j) {
      const float fj = static_cast<float>(j);
      // Measured against the full length, not the grown part, so the colour zones stay in place
      // while the crack extends.
      const float v = fj / (arm.length / 2.0f);
      // The time term moves the bright bands outward along the arm.
      const bool bright = 0.5f + 0.5f * std::cos(6.0f * v - 10.0f * time) > 0.8f;
      const Point q{dx + 2.0f * fj * arm.direction.x, dy + 2.0f * fj * arm.direction.y};
      if (visible) cells.plot(q.x, q.y, bright ? white : orange, false);
      // The last part of each arm is a single cell wide, which gives it a pointed tip.
      if (v >= 0.85f) continue;
      const Colour side = v < 0.6f ? (bright ? orange : red) : faded(FIRE_SCORCH, 0.8f * f);
      cells.plot(q.x + 2.0f * arm.side.x, q.y + 2.0f * arm.side.y, side, false);
      cells.plot(q.x - 2.0f * arm.side.x, q.y - 2.0f * arm.side.y, side, false);
    }
  }
}

}  // namespace ovrid_gui::casts
