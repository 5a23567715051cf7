#pragma once
// The terrain layer of the world view, under everything else. With the terrain texture it is that
// texture in one piece plus the tiles of the view beyond the map's edge; without it every visible
// tile is painted one by one with the same pictures, pixel for pixel.

#include <cstdint>
#include <optional>

#include "ovrid_client/terrain/grid.hpp"
#include "paint/painter.hpp"

namespace ovrid_gui::view {

using ovrid_client::terrain::TerrainGrid;

// Tile columns (tile y) and rows (tile x), both ends included.
struct TileRange {
  std::int64_t first_column = 0, last_column = -1;
  std::int64_t first_row = 0, last_row = -1;
  friend constexpr bool operator==(const TileRange&, const TileRange&) = default;
};

// The tiles whose squares meet the clip, and one more on every side.
[[nodiscard]] TileRange visible_tiles(const paint::Rect& clip, paint::Point view_centre, paint::Point camera);

// The layer for the view rectangle (its centre is the camera's screen point) and the camera point
// in tile units, on the painter's clip, which must be finite: every tile it shows is painted. The grid is the map's, if it has one; the texture the
// terrain texture built from it, if there is one.
void paint_visible_tiles(paint::Painter& painter, const paint::Rect& view, paint::Point camera, std::uint8_t map,
                         const TerrainGrid* grid, std::optional<paint::TextureId> texture);

// One tile's picture with its top-left corner at the point; the attribute is read only in bounds.
void paint_map_tile(paint::Painter& painter, paint::Point top_left, std::uint8_t map, std::int32_t x, std::int32_t y,
                    bool in_bounds, std::uint8_t attribute);

}  // namespace ovrid_gui::view
