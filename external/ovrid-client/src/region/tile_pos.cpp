/*
 * Measures closeness by the larger axis difference or by a circle; positions on different maps
 * have no distance.
 */
#include "ovrid_client/region/tile_pos.hpp"

#include <algorithm>
#include <cstdlib>

namespace ovrid_client::region {

std::optional<std::uint8_t> tile_distance(TilePos a, TilePos b) {
  if (a.map() != b.map()) return std::nullopt;
  const int dx = std::abs(a.x() - b.x());
  const int dy = std::abs(a.y() - b.y());
  return static_cast<std::uint8_t>(std::max(dx, dy));
}

// Compares squares and includes the rim: offset (3, 4) is within radius 5, since 25 <= 25.
bool within_circle(TilePos centre, TilePos pos, std::uint8_t radius) {
  if (centre.map() != pos.map()) return false;
  const int dx = pos.x() - centre.x();
  const int dy = pos.y() - centre.y();
  return dx * dx + dy * dy <= radius * radius;
}

}  // namespace ovrid_client::region
