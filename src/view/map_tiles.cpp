/*
 * Paints the ground by walking the tiles under the painter's clip, after drawing the map texture
 * when there is one. Screen columns are tile y and screen rows tile x, so the axes cross wherever
 * the camera is used. visible_tiles gives the range, and paint_map_tile picks the picture for each
 * tile the texture doesn't cover.
 */
#include "view/map_tiles.hpp"

#include <cmath>

#include "ovrid_client/region/saturating.hpp"
#include "paint/snapped.hpp"
#include "terrain/map_class.hpp"
#include "terrain/screen_tiles.hpp"
#include "terrain/tile_picture.hpp"
#include "view/view_geometry.hpp"

namespace ovrid_gui::view {

using ovrid_client::region::saturating_cast;

namespace {

// Must stay the inverse of TILE_POINTS.
constexpr float PER_POINT = 0.0625f;  // tiles per point
constexpr float MAP_POINTS = 256.0f * TILE_POINTS;

bool on_map(std::int64_t v) { return v >= 0 && v <= 255; }

}  // namespace

// With the clip from 0 to 320, the centre at 160 and camera.y 10, the edges fall on 0 and 20, so
// the columns run from -1 to 21.
TileRange visible_tiles(const paint::Rect& clip, paint::Point centre, paint::Point camera) {
  // Widened to 64 bits before the extra tile is taken off, so a saturated value can't overflow.
  const auto first = [](float v) { return static_cast<std::int64_t>(saturating_cast<std::int32_t>(std::floor(v))) - 1; };
  const auto last = [](float v) { return static_cast<std::int64_t>(saturating_cast<std::int32_t>(std::ceil(v))) + 1; };
  return {first((clip.left - centre.x) * PER_POINT + camera.y), last((clip.right - centre.x) * PER_POINT + camera.y),
          first((clip.top - centre.y) * PER_POINT + camera.x), last((clip.bottom - centre.y) * PER_POINT + camera.x)};
}

void paint_map_tile(paint::Painter& painter, paint::Point top_left, std::uint8_t map, std::int32_t x, std::int32_t y,
                    bool in_bounds, std::uint8_t attribute) {
  // The gate test comes first, so a gate tile shows its own picture whatever its attribute would
  // give.
  if (terrain::is_gate_tile(map, x, y, in_bounds, attribute)) {
    terrain::paint_tile_picture(painter, top_left, terrain::gate_picture(terrain::tile_hash(x, y)));
    return;
  }
  const std::uint8_t shown = in_bounds ? attribute : terrain::OUTSIDE_ATTRIBUTE;
  terrain::paint_tile_picture(painter, top_left, terrain::tile_picture(terrain::map_class(map), x, y, shown));
}

void paint_visible_tiles(paint::Painter& painter, const paint::Rect& view, paint::Point camera, std::uint8_t map,
                         const TerrainGrid* grid, std::optional<paint::TextureId> texture) {
  const paint::Point centre = view.centre();
  const float ppp = painter.pixels_per_point();
  if (texture) {
    // The corner of tile (0, 0): the same point that the top_left formula below gives for j and k
    // of 0.
    const paint::Point origin{centre.x - TILE_POINTS * camera.y, centre.y - TILE_POINTS * camera.x};
    painter.image(*texture, paint::snap({origin.x, origin.y, origin.x + MAP_POINTS, origin.y + MAP_POINTS}, ppp),
                  {0, 0, 1, 1});
  }
  const TileRange range = visible_tiles(painter.clip(), centre, camera);
  for (std::int64_t j = range.first_column; j <= range.last_column; ++j) {
    for (std::int64_t k = range.first_row; k <= range.last_row; ++k) {
      const bool inside = on_map(j) && on_map(k);
      // The texture already shows this tile.
      if (texture && inside) continue;
      const paint::Point top_left{(static_cast<float>(j) + 0.5f - camera.y) * TILE_POINTS + centre.x - 8.0f,
                                  (static_cast<float>(k) + 0.5f - camera.x) * TILE_POINTS + centre.y - 8.0f};
      // Without a grid even tiles on the map are painted as outside ones. The check also guards
      // the narrowing to 8 bits below, which would wrap for a tile beyond 0 to 255.
      const bool in_bounds = inside && grid != nullptr;
      const auto x = static_cast<std::int32_t>(k);
      const auto y = static_cast<std::int32_t>(j);
      const std::uint8_t attribute =
          in_bounds ? grid->attribute(static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y)) : std::uint8_t{0};
      paint_map_tile(painter, top_left, map, x, y, in_bounds, attribute);
    }
  }
}

}  // namespace ovrid_gui::view
