#pragma once
// The minimap's picture: the whole map at one pixel per tile, tile (x, y) at row x and column y,
// sampled linearly. Built only when the grid of the current map is another object.

#include <cstdint>
#include <optional>

#include "ovrid_client/terrain/grid.hpp"
#include "paint/texture_service.hpp"
#include "terrain/grid_texture.hpp"

namespace ovrid_gui::minimap {

using ovrid_client::terrain::SharedGrid;
using ovrid_client::terrain::TerrainGrid;

inline constexpr int MINIMAP_SIDE = 256;
inline constexpr std::string_view MINIMAP_TEXTURE_NAME = "minimap";

[[nodiscard]] paint::RgbaImage build_image(std::uint8_t map, const TerrainGrid& grid);

// The texture and the grid it was built from. Hiding the minimap keeps it.
using MinimapTexture = terrain::GridTexture;

// The cache's texture, built first when it holds none or one of another grid; none without a grid
// or when the upload failed (not tried again for that grid).
[[nodiscard]] std::optional<paint::TextureId> build_texture(MinimapTexture& cache, paint::TextureService& textures,
                                                            const SharedGrid& grid, std::uint8_t map);

}  // namespace ovrid_gui::minimap
