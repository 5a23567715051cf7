/*
 * Swaps a map's texture for a newly made one and gives out its id.
 */
#include "terrain/grid_texture.hpp"

namespace ovrid_gui::terrain {

void GridTexture::replace(const SharedGrid& from, std::uint8_t from_map,
                          std::expected<paint::Texture, paint::TextureError> made) {
  // Emptied first, so a failed upload leaves no texture rather than the older grid's picture.
  texture.reset();
  if (made) texture = std::move(*made);
  grid = from;
  map = from_map;
}

std::optional<paint::TextureId> GridTexture::id() const {
  if (!texture) return std::nullopt;
  return texture->id();
}

}  // namespace ovrid_gui::terrain
