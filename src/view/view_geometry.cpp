/*
 * Converts between world and screen points, swapping the axes on the way. to_screen and to_world
 * must remain inverses, since drawing goes through one and tile picking through the other.
 */
#include "view/view_geometry.hpp"

#include <cmath>

#include "ovrid_client/region/saturating.hpp"

namespace ovrid_gui::view {

using ovrid_client::region::saturating_cast;

Point ViewGeometry::to_screen(Point world) const {
  return {centre.x + TILE_POINTS * (world.y + 0.5f - camera.y), centre.y + TILE_POINTS * (world.x + 0.5f - camera.x)};
}

Point ViewGeometry::tile_centre(Tile tile) const {
  return to_screen({static_cast<float>(tile.x), static_cast<float>(tile.y)});
}

Point ViewGeometry::feet(Point world) const { return to_screen(world) + Point{0.0f, FEET_DROP}; }

Point ViewGeometry::to_world(Point screen) const {
  return {camera.x - 0.5f + (screen.y - centre.y) / TILE_POINTS, camera.y - 0.5f + (screen.x - centre.x) / TILE_POINTS};
}

Tile ViewGeometry::tile_at(Point screen) const {
  const Point p = to_world(screen);
  // With the camera at (10.5, 20.5), a point 8 right of the centre has y 20.5 and so falls in tile
  // y 21.
  return {saturating_cast<std::int32_t>(std::floor(p.x + 0.5f)), saturating_cast<std::int32_t>(std::floor(p.y + 0.5f))};
}

ViewGeometry view_geometry(const paint::Rect& view, Point own_point) {
  return {view.centre(), own_point + Point{0.5f, 0.5f}};
}

}  // namespace ovrid_gui::view
