#pragma once
// Where the world lies on the screen: 16 points per tile, the tile coordinate x running down the
// screen and y to the right, the camera point (the own drawn position plus 0.5 on both axes) at
// the centre of the view. World points are in tile units; the whole numbers (x, y) are the centre
// of tile (x, y). The terrain and minimap textures follow the same axes (row x, column y).

#include <cstdint>

#include "paint/geometry.hpp"

namespace ovrid_gui::view {

using paint::Point;

inline constexpr float TILE_POINTS = 16.0f;
// A figure stands on its feet point, this far below its tile point.
inline constexpr float FEET_DROP = 6.4f;

struct Tile {
  std::int32_t x = 0, y = 0;
  friend constexpr bool operator==(const Tile&, const Tile&) = default;
};

struct ViewGeometry {
  Point centre;  // (cx, cy), the centre of the view rectangle
  Point camera;  // C in tile units

  // (cx + 16 × (Py + 0.5 − Cy), cy + 16 × (Px + 0.5 − Cx)).
  [[nodiscard]] Point to_screen(Point world) const;
  [[nodiscard]] Point tile_centre(Tile tile) const;
  [[nodiscard]] Point feet(Point world) const;
  // (Cx − 0.5 + (sy − cy) / 16, Cy − 0.5 + (sx − cx) / 16).
  [[nodiscard]] Point to_world(Point screen) const;
  // The tile whose 16-point square holds the screen point: floor(P + 0.5), saturating.
  [[nodiscard]] Tile tile_at(Point screen) const;
};

// The view of a frame: the camera on the own drawn position, at the centre of the view rectangle.
[[nodiscard]] ViewGeometry view_geometry(const paint::Rect& view, Point own_point);

}  // namespace ovrid_gui::view
