#pragma once
// The world view's terrain texture: the picture of every tile of the current map, built once per
// terrain grid and drawn in one piece.

#include <cstdint>
#include <optional>
#include <string_view>

#include "paint/texture_service.hpp"
#include "terrain/grid_texture.hpp"

namespace ovrid_gui::terrain {

inline constexpr std::string_view TERRAIN_TEXTURE_NAME = "terrain";

class TerrainTexture {
 public:
  // The texture of the map's grid, built when none is held or the one held was built from another
  // grid. None without a grid, when the display's textures are smaller than the image, or after a
  // failed upload: the tiles are then painted one by one.
  [[nodiscard]] std::optional<paint::TextureId> refresh(paint::TextureService& textures, std::uint8_t map,
                                                        const SharedGrid& grid);

 private:
  GridTexture built_;
  paint::RgbaImage image_;  // kept between builds: its 16 MiB are allocated once
};

}  // namespace ovrid_gui::terrain
