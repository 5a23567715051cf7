#pragma once
// Point lists of the effects: the jagged line of a lightning bolt and points on an arc, one point
// per index of an inclusive range, appended to `out`.

#include <cstdint>
#include <vector>

#include "paint/geometry.hpp"

namespace ovrid_gui::casts {

using paint::Point;

// start + (i / n) × direction + jitter(i) × normal, the jitter in [−6, 6) from the seed and the
// index; the end points (0 and n) are never moved. The same seed and n give the same bolt.
void jagged_line_points(Point start, Point direction, Point normal, std::uint32_t seed, std::uint32_t n,
                        std::uint32_t first, std::uint32_t last, std::vector<Point>& out);

// centre + radius × (cos, sin) of the angle i × 2a / n − a, so the points run from −a to +a.
void arc_points(Point centre, float radius, float half_angle, std::uint32_t n, std::uint32_t first,
                std::uint32_t last, std::vector<Point>& out);

}  // namespace ovrid_gui::casts
