/*
 * Appends points to the caller's vector without clearing it, so consecutive ranges can build one
 * list. Both functions compute a point from its index alone, which makes a partial range match the
 * same part of the full one.
 */
#include "casts/point_steps.hpp"

#include <cmath>

namespace ovrid_gui::casts {
namespace {

float jitter(std::uint32_t i, std::uint32_t seed) {
  std::uint32_t h = (i * 0x9e3779b9u + seed * 683130215u) ^ 0x85ebca6bu;
  h ^= h >> 15;
  h *= 739982445u;
  const std::uint32_t k = ((h >> 12) ^ h) & 0xFFFFu;
  // k / 65536 stays below 1: k = 0 gives -6, k = 32768 gives 0.
  return (static_cast<float>(k) / 65536.0f - 0.5f) * 2.0f * 6.0f;
}

}  // namespace

void jagged_line_points(Point start, Point direction, Point normal, std::uint32_t seed, std::uint32_t n,
                        std::uint32_t first, std::uint32_t last, std::vector<Point>& out) {
  // The counter is 64 bits wide so that it can pass a last index of 0xFFFFFFFF; a 32-bit one would
  // wrap and loop forever.
  for (std::uint64_t i = first; i <= last; ++i) {
    const auto index = static_cast<std::uint32_t>(i);
    // Without segments every point is the start.
    const float t = n == 0 ? 0.0f : static_cast<float>(index) / static_cast<float>(n);
    const float j = index == 0 || index >= n ? 0.0f : jitter(index, seed);
    out.push_back({start.x + t * direction.x + j * normal.x, start.y + t * direction.y + j * normal.y});
  }
}

void arc_points(Point centre, float radius, float half_angle, std::uint32_t n, std::uint32_t first,
                std::uint32_t last, std::vector<Point>& out) {
  for (std::uint64_t i = first; i <= last; ++i) {
    const float angle =
        n == 0 ? -half_angle : static_cast<float>(i) * (2.0f * half_angle) / static_cast<float>(n) - half_angle;
    out.push_back({centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
  }
}

}  // namespace ovrid_gui::casts
