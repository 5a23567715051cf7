/*
 * Paints ground tiles in darker, slightly bluer colours. The two public painters differ only in
 * their factor; both go through one helper that takes the tile's picture, recolours it and paints
 * it.
 */
#include "terrain/backdrop_tiles.hpp"

#include <algorithm>

#include "terrain/screen_tiles.hpp"

namespace ovrid_gui::terrain {

namespace {

// The coordinates only help to choose the picture; where it lands is decided by `top_left` alone.
void paint_dimmed(MapClass map_class, std::int32_t x, std::int32_t y, bool in_bounds, std::uint8_t attribute,
                  paint::Painter& painter, paint::Point top_left, float k) {
  const TilePicture picture = tile_picture(map_class, x, y, in_bounds ? attribute : OUTSIDE_ATTRIBUTE);
  paint_tile_picture(painter, top_left, picture.tinted([k](paint::Colour c) { return backdrop_dimmed(c, k); }));
}

}  // namespace

paint::Colour backdrop_dimmed(paint::Colour colour, float k) {
  const auto d = [k](std::uint8_t channel, float offset) {
    // Clamped before the cast, since converting a float beyond the byte's range is undefined. With
    // k 0.55, white becomes (140, 142, 150) and black (0, 2, 10).
    return static_cast<std::uint8_t>(std::clamp(static_cast<float>(channel) * k + offset, 0.0f, 255.0f));
  };
  return {d(colour.r, 0.0f), d(colour.g, 2.0f), d(colour.b, 10.0f), 255};
}

void paint_backdrop_tile(MapClass map_class, std::int32_t x, std::int32_t y, bool in_bounds, std::uint8_t attribute,
                         paint::Painter& painter, paint::Point top_left) {
  paint_dimmed(map_class, x, y, in_bounds, attribute, painter, top_left, BACKDROP_DIMMING);
}

void paint_backdrop_tile_dim(MapClass map_class, std::int32_t x, std::int32_t y, bool in_bounds,
                             std::uint8_t attribute, paint::Painter& painter, paint::Point top_left) {
  paint_dimmed(map_class, x, y, in_bounds, attribute, painter, top_left, BACKDROP_DIMMING_DEEP);
}

}  // namespace ovrid_gui::terrain
