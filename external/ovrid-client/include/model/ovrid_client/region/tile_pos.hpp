#pragma once
// Tile positions packed as map | x << 8 | y << 16, tile distances and the circle test.

#include <cstdint>
#include <optional>

namespace ovrid_client::region {

inline constexpr int grid_side = 256;
inline constexpr int grid_cells = grid_side * grid_side;

// Index of a tile inside one map's grid, row-major.
using CellIndex = std::uint16_t;

[[nodiscard]] constexpr CellIndex cell_index(std::uint8_t x, std::uint8_t y) {
  return static_cast<CellIndex>(y << 8 | x);
}

// A tile of one map, without the map.
struct Tile {
  std::uint8_t x = 0;
  std::uint8_t y = 0;

  [[nodiscard]] constexpr CellIndex cell() const { return cell_index(x, y); }
  [[nodiscard]] static constexpr Tile of_cell(CellIndex cell) {
    return {static_cast<std::uint8_t>(cell & 0xFF), static_cast<std::uint8_t>(cell >> 8)};
  }
  friend constexpr bool operator==(Tile, Tile) = default;
};

// A tile with its map; the top byte is always zero.
class TilePos {
 public:
  constexpr TilePos() = default;
  constexpr TilePos(std::uint8_t map, std::uint8_t x, std::uint8_t y)
      : packed_{static_cast<std::uint32_t>(map) | static_cast<std::uint32_t>(x) << 8 |
                static_cast<std::uint32_t>(y) << 16} {}
  constexpr TilePos(std::uint8_t map, Tile tile) : TilePos{map, tile.x, tile.y} {}

  // Any stray top byte is dropped, so the invariant holds for every value.
  [[nodiscard]] static constexpr TilePos from_packed(std::uint32_t packed) {
    TilePos pos;
    pos.packed_ = packed & 0x00FF'FFFF;
    return pos;
  }

  [[nodiscard]] constexpr std::uint32_t packed() const { return packed_; }
  [[nodiscard]] constexpr std::uint8_t map() const { return packed_ & 0xFF; }
  [[nodiscard]] constexpr std::uint8_t x() const { return packed_ >> 8 & 0xFF; }
  [[nodiscard]] constexpr std::uint8_t y() const { return packed_ >> 16 & 0xFF; }
  [[nodiscard]] constexpr Tile tile() const { return {x(), y()}; }

  friend constexpr bool operator==(TilePos, TilePos) = default;

 private:
  std::uint32_t packed_ = 0;
};

// Chebyshev distance on one map; none across maps.
[[nodiscard]] std::optional<std::uint8_t> tile_distance(TilePos a, TilePos b);

// Euclidean: dx² + dy² ≤ r² on one map.
[[nodiscard]] bool within_circle(TilePos centre, TilePos pos, std::uint8_t radius);

}  // namespace ovrid_client::region
