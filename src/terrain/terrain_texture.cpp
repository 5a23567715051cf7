/*
 * Keeps one uploaded texture, and repaints and uploads it only when the grid or map differs from
 * the one it was built from.
 */
#include "terrain/terrain_texture.hpp"

#include "terrain/texture_image.hpp"

namespace ovrid_gui::terrain {

std::optional<paint::TextureId> TerrainTexture::refresh(paint::TextureService& textures, std::uint8_t map,
                                                        const SharedGrid& grid) {
  if (!grid || textures.max_side() < TERRAIN_TEXTURE_SIDE) return std::nullopt;
  if (!built_.built_from(grid, map)) {
    build_texture(map, *grid, image_);
    // Nearest filtering keeps the cell edges sharp when the texture is scaled.
    built_.replace(grid, map, textures.create(TERRAIN_TEXTURE_NAME, image_, paint::TextureFilter::Nearest));
  }
  return built_.id();
}

}  // namespace ovrid_gui::terrain
