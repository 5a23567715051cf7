/*
 * Walks all 256 × 256 tiles of a map, picks the gate picture or the picture of the map's class for
 * each, and writes its base and marks into the tile's own 8 × 8 texels.
 */
#include "terrain/texture_image.hpp"

#include <algorithm>

namespace ovrid_gui::terrain {

void paint_picture_texels(const TilePicture& picture, TexelTarget target) {
  paint::RgbaImage& image = target.image;
  for (int r = 0; r < TILE_CELLS; ++r) {
    paint::Colour* row = &image.at(target.column, target.row + r);
    std::fill(row, row + TILE_CELLS, picture.base());
  }
  for (const CellRect& m : picture.marks()) {
    for (int r = m.row; r < m.row + m.height; ++r) {
      // Marks count from the tile's corner, so a mark must end within the 8 cells or it would
      // spill into the neighbouring tile.
      paint::Colour* row = &image.at(target.column + m.column, target.row + r);
      std::fill(row, row + m.width, m.colour);
    }
  }
}

void paint_tile_texels(MapClass map_class, std::int32_t x, std::int32_t y, std::uint8_t attribute,
                       TexelTarget target) {
  paint_picture_texels(tile_picture(map_class, x, y, attribute), target);
}

void build_texture(std::uint8_t map, const TerrainGrid& grid, paint::RgbaImage& image) {
  image.resize(TERRAIN_TEXTURE_SIDE, TERRAIN_TEXTURE_SIDE);
  const MapClass kind = map_class(map);
  for (int x = 0; x < 256; ++x) {
    for (int y = 0; y < 256; ++y) {
      const std::uint8_t a = grid.attribute(static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y));
      // Column comes from y and row from x: tile (3, 5) starts at column 40, row 24.
      const TexelTarget target{image, TILE_CELLS * y, TILE_CELLS * x};
      if (is_gate_tile(map, x, y, true, a)) {
        paint_picture_texels(gate_picture(tile_hash(x, y)), target);
      } else {
        paint_tile_texels(kind, x, y, a, target);
      }
    }
  }
}

}  // namespace ovrid_gui::terrain
