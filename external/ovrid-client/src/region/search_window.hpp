#pragma once
// The compact window a path search works in: the square around its start, or the bounding box of
// a caller's region, with a border of one cell that no step enters, so no step needs a bounds
// check. Cells are stored column by column, so ascending cell order is ascending (x, y) order, the
// order in which equally cheap tiles leave the open set.

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "ovrid_client/region/path_search.hpp"
#include "ovrid_client/region/region.hpp"
#include "ovrid_client/terrain/grid.hpp"

namespace ovrid_client::region::search {

// A cell of the window.
using Local = std::uint32_t;

// Grid tiles x0..x1, y0..y1, both inclusive.
struct Box {
  int x0, y0, x1, y1;

  [[nodiscard]] static Box around(Tile centre, int radius) {
    return {centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius};
  }
};

class SearchWindow {
 public:
  // A square window is always this wide, borders included, also where the grid cuts the square.
  static constexpr std::int32_t square_stride = 2 * search_radius + 3;

  // The square of search_radius around the start: walkable tiles, diagonals not cutting corners.
  void cover_square(const terrain::TerrainGrid& grid, Tile start);
  // The steps that a caller's region allows.
  void cover_region(const Region& region, const terrain::TerrainGrid& grid, Tile start);

  // The open directions narrowed to neighbours that the test accepts; the region stays as it is.
  void restrict_to(const Passability& pass);

  [[nodiscard]] Local cells() const { return cells_; }
  [[nodiscard]] std::int32_t stride() const { return stride_; }
  [[nodiscard]] bool is_square() const { return square_; }
  [[nodiscard]] Local start() const { return start_; }
  // The tiles of the grid that the window holds.
  [[nodiscard]] Box interior() const {
    return {std::max(x0_, 0), std::max(y0_, 0), std::min(x0_ + width_, grid_side) - 1,
            std::min(y0_ + height_, grid_side) - 1};
  }
  [[nodiscard]] bool holds(Tile tile) const {
    return tile.x >= x0_ && tile.x < x0_ + width_ && tile.y >= y0_ && tile.y < y0_ + height_;
  }
  // Call only for tiles the window holds.
  [[nodiscard]] Local local(Tile tile) const {
    return static_cast<Local>((tile.x - x0_ + 1) * stride_ + (tile.y - y0_ + 1));
  }
  [[nodiscard]] Tile tile(Local cell) const {
    return {static_cast<std::uint8_t>(x0_ + static_cast<int>(cell / stride_) - 1),
            static_cast<std::uint8_t>(y0_ + static_cast<int>(cell % stride_) - 1)};
  }
  // The cell change of one step in each direction.
  [[nodiscard]] const std::array<std::int32_t, 8>& step() const { return step_; }

  // Bit d set when a step in direction d is allowed from the cell (after restrict_to).
  [[nodiscard]] const std::uint8_t* open() const { return open_.data(); }
  // Whether the tile, held by the window, is in the start's region: reachable from the start by
  // allowed steps, passability aside. A blocked start is not in it.
  [[nodiscard]] bool in_region(Tile tile) const {
    if (!square_) return region_[local(tile)] != 0;
    return (region_rows_[static_cast<std::size_t>(tile.y - y0_)] >> (tile.x - x0_) & 1) != 0;
  }

 private:
  // A row of the square, bit i for tile x0 + i.
  __extension__ typedef unsigned __int128 Row;

  void place(Box interior, Tile start);
  void flood_square(const terrain::TerrainGrid& grid, Tile start);
  void flood_region();

  int x0_ = 0, y0_ = 0, width_ = 0, height_ = 0, stride_ = 0;
  Local cells_ = 0;
  Local start_ = 0;
  std::array<std::int32_t, 8> step_{};
  std::vector<std::uint8_t> walkable_;
  std::vector<std::uint8_t> base_open_;  // before restrict_to
  std::vector<std::uint8_t> open_;
  bool square_ = true;
  std::array<Row, 2 * search_radius + 1> region_rows_{};  // the region of a square window
  std::array<Row, 2 * search_radius + 1> walkable_rows_{};
  std::array<Row, 2 * search_radius + 1> seed_rows_{};
  std::vector<std::uint8_t> region_;  // the region of a caller's window, by cell
  std::vector<Local> queue_;
};

}  // namespace ovrid_client::region::search
