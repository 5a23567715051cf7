#pragma once
// The terrain texture's image: the picture of every tile of a map at one texel per cell. Tile
// (x, y) covers texel rows 8x to 8x + 7 and columns 8y to 8y + 7, so x runs down the image and y
// across it, as on the screen (while the grid keeps tile (x, y) at index x + 256y).

#include <cstdint>

#include "ovrid_client/terrain/grid.hpp"
#include "paint/texture_service.hpp"
#include "terrain/tile_picture.hpp"

namespace ovrid_gui::terrain {

using ovrid_client::terrain::TerrainGrid;

inline constexpr int TERRAIN_TEXTURE_SIDE = 256 * TILE_CELLS;

// The image being built and the texel origin of the tile being painted.
struct TexelTarget {
  paint::RgbaImage& image;
  int column = 0;  // 8y
  int row = 0;     // 8x
};

void paint_picture_texels(const TilePicture& picture, TexelTarget target);
// The picture of a tile that is not a gate tile.
void paint_tile_texels(MapClass map_class, std::int32_t x, std::int32_t y, std::uint8_t attribute,
                       TexelTarget target);

// Paints the whole map into `image`, which is sized to 2048 × 2048 first; a buffer kept between
// builds is reused without clearing, since every texel is painted.
void build_texture(std::uint8_t map, const TerrainGrid& grid, paint::RgbaImage& image);

}  // namespace ovrid_gui::terrain
