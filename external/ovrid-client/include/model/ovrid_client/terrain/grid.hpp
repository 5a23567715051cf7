#pragma once
// One map's 256 by 256 attribute bytes and the cell tests the library reads from them.

#include <array>
#include <cstdint>
#include <memory>
#include <span>

#include "ovrid_client/region/tile_pos.hpp"

namespace ovrid_client::terrain {

// Whole-byte comparisons: no single bit carries a meaning of its own.
[[nodiscard]] constexpr bool is_walkable(std::uint8_t attribute) { return attribute < 2; }
[[nodiscard]] constexpr bool is_safe_zone(std::uint8_t attribute) { return attribute == 1; }

struct TerrainGrid {
  std::array<std::uint8_t, region::grid_cells> cells{};

  [[nodiscard]] constexpr std::uint8_t attribute(std::uint8_t x, std::uint8_t y) const {
    return cells[region::cell_index(x, y)];
  }
  [[nodiscard]] constexpr std::uint8_t attribute(region::Tile tile) const { return cells[tile.cell()]; }
  [[nodiscard]] constexpr bool walkable(region::Tile tile) const { return is_walkable(attribute(tile)); }
  [[nodiscard]] constexpr bool safe_zone(region::Tile tile) const { return is_safe_zone(attribute(tile)); }
};

// Grids are never changed in place: a change publishes a new grid, so holders can tell a change
// by identity and always see a consistent picture.
using SharedGrid = std::shared_ptr<const TerrainGrid>;

// Two opposite corners, in either order, both inclusive.
struct AttributeRect {
  std::uint8_t x0 = 0;
  std::uint8_t y0 = 0;
  std::uint8_t x1 = 0;
  std::uint8_t y1 = 0;
};

// A copy of the grid with the mask bits cleared (clear set) or set inside every rectangle.
[[nodiscard]] std::shared_ptr<TerrainGrid> apply_attribute_change(const TerrainGrid& grid, std::uint8_t mask,
                                                                  bool clear, std::span<const AttributeRect> rects);

}  // namespace ovrid_client::terrain
