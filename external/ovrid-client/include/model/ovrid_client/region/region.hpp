#pragma once
// The set of tiles a path search may enter, and the single step test with its corner rule.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "ovrid_client/region/direction.hpp"
#include "ovrid_client/region/tile_pos.hpp"
#include "ovrid_client/terrain/grid.hpp"

namespace ovrid_client::region {

enum class RegionKind : std::uint8_t {
  SafeArea = 0,  // the connected safe-zone tiles around the start
  Square = 1,    // walkable tiles connected to the start within a square
  Whole = 2,     // no mask: every step is refused
};

// Every search plans inside the square of this half-width around its start.
inline constexpr std::uint8_t search_radius = 40;

class Region {
 public:
  Region() = default;

  [[nodiscard]] static Region around(const terrain::TerrainGrid& grid, Tile start, RegionKind kind,
                                     std::uint8_t radius);
  // Any 65,536-byte mask in which 1 marks an allowed tile; a mask of another size allows nothing.
  [[nodiscard]] static Region from_mask(const terrain::TerrainGrid& grid, std::vector<std::uint8_t> mask);

  // Same as around(), reusing this region's mask and the given queue storage.
  void rebuild_around(const terrain::TerrainGrid& grid, Tile start, RegionKind kind, std::uint8_t radius,
                      std::vector<CellIndex>& queue);

  [[nodiscard]] bool contains(Tile tile) const { return !mask_.empty() && mask_[tile.cell()] != 0; }

  // The neighbour in that direction when the step is allowed. A walker on a blocked tile (never
  // in the region) may leave it in any direction; a diagonal from a walkable tile may not cut a
  // blocked corner.
  [[nodiscard]] std::optional<Tile> step(const terrain::TerrainGrid& grid, Tile from, Direction d) const {
    const std::optional<Tile> next = step_from(from, d);
    if (!next || !contains(*next)) return std::nullopt;
    if (is_straight(d) || !grid.walkable(from)) return next;
    if (grid.walkable(Tile{next->x, from.y}) && grid.walkable(Tile{from.x, next->y})) return next;
    return std::nullopt;
  }

  // Bit d set when step() allows direction d from this tile of the region; 0 outside it. The
  // searches read this instead of testing each neighbour.
  [[nodiscard]] std::uint8_t open_directions(CellIndex cell) const { return open_.empty() ? 0 : open_[cell]; }

  [[nodiscard]] std::uint64_t count() const { return count_; }
  [[nodiscard]] RegionKind kind() const { return kind_; }
  [[nodiscard]] std::uint8_t radius() const { return radius_; }
  [[nodiscard]] std::span<const std::uint8_t> mask() const { return mask_; }

 private:
  struct Bounds {
    int x0, y0, x1, y1;  // inclusive
  };

  template <class CellTest>
  void flood(const terrain::TerrainGrid& grid, Tile start, Bounds bounds, CellTest cell_test,
             std::vector<CellIndex>& queue);
  void compute_open_directions(const terrain::TerrainGrid& grid);

  std::vector<std::uint8_t> mask_;
  std::vector<std::uint8_t> open_;
  std::uint64_t count_ = 0;
  RegionKind kind_ = RegionKind::Whole;
  std::uint8_t radius_ = 0;
};

}  // namespace ovrid_client::region
