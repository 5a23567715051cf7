#pragma once
// Where the world view draws each entity: its point (tile units with fractions, whole numbers the
// centre of a tile), the unit direction it faces and the tile it was last seen on. The world view
// writes them every frame; the event applier reads them and turns headings.

#include <cmath>
#include <cstdint>
#include <map>

#include "ovrid_client/object_id.hpp"
#include "view/tile_point.hpp"

namespace ovrid_gui::view {

struct Motion {
  TilePoint point;
  TilePoint direction;  // a unit vector, or (0, 0)
  std::uint8_t tile_x = 0;
  std::uint8_t tile_y = 0;
  friend bool operator==(const Motion&, const Motion&) = default;
};

using Motions = std::map<ovrid_client::ObjectId, Motion>;

// The direction becomes the step over its length; a zero step leaves it as it was.
inline void set_heading(Motion& motion, std::int8_t dx, std::int8_t dy) {
  if (dx == 0 && dy == 0) return;
  const float length = std::hypot(static_cast<float>(dx), static_cast<float>(dy));
  motion.direction = {static_cast<float>(dx) / length, static_cast<float>(dy) / length};
}

[[nodiscard]] inline const Motion* find_motion(const Motions& motions, ovrid_client::ObjectId id) {
  const auto found = motions.find(id);
  return found == motions.end() ? nullptr : &found->second;
}

}  // namespace ovrid_gui::view
