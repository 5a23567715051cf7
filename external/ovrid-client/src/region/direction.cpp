#include "ovrid_client/region/direction.hpp"

#include <cmath>
#include <cstdlib>

#include "ovrid_client/region/saturating.hpp"

namespace ovrid_client::region {

namespace {

int sign(int v) { return (v > 0) - (v < 0); }

}  // namespace

std::optional<Direction> direction_between(TilePos from, TilePos to) {
  if (from.map() != to.map() || from.tile() == to.tile()) return std::nullopt;
  const int dx = to.x() - from.x();
  const int dy = to.y() - from.y();
  const int adx = std::abs(dx);
  const int ady = std::abs(dy);
  // A tile counts as diagonal when the smaller difference is at least two fifths of the larger.
  const int sx = 5 * adx >= 2 * ady ? sign(dx) : 0;
  const int sy = 5 * ady >= 2 * adx ? sign(dy) : 0;
  for (Direction d = 0; d < DIRECTION_STEPS.size(); ++d) {
    if (DIRECTION_STEPS[d].dx == sx && DIRECTION_STEPS[d].dy == sy) return d;
  }
  return std::nullopt;  // unreachable for distinct tiles
}

std::optional<Heading> heading_of_vector(float dx, float dy) {
  if (dx == 0.0F && dy == 0.0F) return std::nullopt;
  const float degrees = std::atan2(dx, -dy) * 57.29578F;
  float folded = std::fmod(degrees, 360.0F);
  if (folded < 0.0F) folded += 360.0F;
  const float parts = folded * 256.0F / 360.0F;
  // Just below a full turn rounds to 256, which is heading 0 again.
  return static_cast<Heading>(saturating_round<std::uint32_t>(parts) % 256);
}

std::optional<Heading> heading_between(TilePos from, TilePos to) {
  if (from.map() != to.map()) return std::nullopt;
  return heading_of_vector(static_cast<float>(to.x() - from.x()), static_cast<float>(to.y() - from.y()));
}

}  // namespace ovrid_client::region
