#pragma once
// A point of the world in tile coordinates with fractions, whole numbers the centre of a tile.

namespace ovrid_gui::view {

struct TilePoint {
  float x = 0.0f;
  float y = 0.0f;
  friend bool operator==(const TilePoint&, const TilePoint&) = default;
};

}  // namespace ovrid_gui::view
