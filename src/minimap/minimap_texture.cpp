/*
 * Colours one pixel for each map tile and keeps the resulting texture until the grid or the map
 * changes.
 */
#include "minimap/minimap_texture.hpp"

#include "terrain/tile_colour.hpp"

namespace ovrid_gui::minimap {

paint::RgbaImage build_image(std::uint8_t map, const TerrainGrid& grid) {
  paint::RgbaImage image;
  image.resize(MINIMAP_SIDE, MINIMAP_SIDE);
  const terrain::MapClass kind = terrain::map_class(map);
  for (int x = 0; x < MINIMAP_SIDE; ++x) {
    for (int y = 0; y < MINIMAP_SIDE; ++y) {
      // With a side of 256 the coordinates run from 0 to 255, exactly the range of the casts, so
      // none wraps.
      const std::uint8_t a = grid.attribute(static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y));
      image.at(y, x) = terrain::tile_colour(kind, x, y, a, terrain::is_gate_tile(map, x, y, true, a));
    }
  }
  return image;
}

std::optional<paint::TextureId> build_texture(MinimapTexture& cache, paint::TextureService& textures,
                                              const SharedGrid& grid, std::uint8_t map) {
  if (!grid) return std::nullopt;
  if (!cache.built_from(grid, map)) {
    // The result is stored even when the upload failed, which marks this grid as tried.
    cache.replace(grid, map, textures.create(MINIMAP_TEXTURE_NAME, build_image(map, *grid), paint::TextureFilter::Linear));
  }
  return cache.id();
}

}  // namespace ovrid_gui::minimap
