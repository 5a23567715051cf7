#pragma once
// A texture built from one map's terrain grid, and the grid it was built from. The library shares
// a new grid object whenever a map's terrain changes, so telling whether the texture is still good
// is one comparison of identity per frame.

#include <cstdint>
#include <expected>
#include <optional>

#include "ovrid_client/terrain/grid.hpp"
#include "paint/texture_service.hpp"

namespace ovrid_gui::terrain {

using ovrid_client::terrain::SharedGrid;

struct GridTexture {
  SharedGrid grid;
  std::uint8_t map = 0;
  std::optional<paint::Texture> texture;  // none after a failed upload

  [[nodiscard]] bool built_from(const SharedGrid& other, std::uint8_t other_map) const {
    return grid && grid == other && map == other_map;
  }
  // The grid is remembered even when the upload failed, so it is not tried again every frame.
  void replace(const SharedGrid& from, std::uint8_t from_map, std::expected<paint::Texture, paint::TextureError> made);
  [[nodiscard]] std::optional<paint::TextureId> id() const;
};

}  // namespace ovrid_gui::terrain
