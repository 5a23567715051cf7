/*
 * Plots a jagged core line, a copy of it shifted 2 points to either side, and two short forks, all
 * derived from the ends and the seed. The points are computed once into a shared list that the
 * later steps read. A cell keeps its first colour, so the order core, halo, forks decides which
 * colour wins where they overlap.
 */
#include "casts/bolt.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "casts/effect_shapes.hpp"
#include "casts/point_steps.hpp"

namespace ovrid_gui::casts::lightning {
namespace {

constexpr Colour CORE = paint::argb(0xFFF8FCFF);
constexpr Colour HALO = paint::argb(0xFF90C8FF);
constexpr Colour FORK = paint::argb(0xFF5868F0);
constexpr float FORK_STEP = 6.4f;
// Cosine and sine of 0.42, so that bent needs no trigonometry.
constexpr float BEND_COS = 0.9130889f;
constexpr float BEND_SIN = 0.40776047f;

Point turned(Point v, float a) {
  const float c = std::cos(a);
  const float s = std::sin(a);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// Turned by +0.42 (sign 1) or -0.42 (sign -1).
Point bent(Point v, float sign) {
  const float s = sign * BEND_SIN;
  return {v.x * BEND_COS - v.y * s, v.x * s + v.y * BEND_COS};
}

}  // namespace

std::uint32_t segment_count(float length) {
  // A length of 100 gives 8.33, so 8 segments; 20 gives 2, raised to 3. The inner max keeps a
  // negative value from turning into a huge unsigned count.
  return std::max(3u, static_cast<std::uint32_t>(std::max(round_i32(length / 12.0f), 0)));
}

void bolt(EffectCells& cells, float x0, float y0, float x1, float y1, std::uint32_t seed, float alpha, bool front) {
  const Point d{x1 - x0, y1 - y0};
  const float length = std::hypot(d.x, d.y);
  // Written as a negation so that a NaN length returns too; it also keeps the division below away
  // from zero.
  if (!(length >= 2.0f)) return;
  const Point u{d.x / length, d.y / length};
  const Point normal{-u.y, u.x};
  const std::uint32_t n = segment_count(length);

  // The UI thread's one scratch list: a bolt per frame allocates nothing once it has grown.
  thread_local std::vector<Point> points;
  points.clear();
  jagged_line_points({x0, y0}, d, normal, seed, n, 0, n, points);

  const Colour core = faded(CORE, alpha);
  const Colour halo = faded(HALO, alpha);
  for (std::uint32_t i = 0; i < n; ++i) line(cells, points[i], points[i + 1], core, front);
  const Point off = 2.0f * normal;
  for (std::uint32_t i = 0; i < n; ++i) {
    line(cells, points[i] + off, points[i + 1] + off, halo, front);
    line(cells, points[i] - off, points[i + 1] - off, halo, front);
  }

  // Each fork leaves an inner point to one side and bends back.
  const Colour fork = faded(FORK, alpha);
  const float inner = static_cast<float>(n - 1);
  const auto draw_fork = [&](std::uint32_t base_key, std::uint32_t angle_key, float side) {
    // The cap at n - 2 keeps points[k + 1] an inner point, n - 1 at most; n is at least 3, so n -
    // 2 cannot wrap.
    const std::uint32_t k = std::min(floor_u32(noise(base_key) * inner), n - 2);
    const float a = (noise(angle_key) - 0.5f) * 0.6f + side * 0.7f;
    const Point r = turned(u, a);
    const Point p = points[k + 1];
    const Point q = p + FORK_STEP * r;
    line(cells, p, q, fork, front);
    // The second leg turns by 0.42 against the fork's side, back towards the bolt's direction.
    line(cells, q, q + FORK_STEP * bent(r, -side), fork, front);
  };
  draw_fork(7 * seed + 300, seed + 400, 1.0f);
  draw_fork(7 * seed + 301, seed + 401, -1.0f);
}

}  // namespace ovrid_gui::casts::lightning
