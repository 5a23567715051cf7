/*
 * Works out which tiles belong to an area and which of the eight steps each may take, as one mask
 * byte and one direction byte per cell. A flood fill from a start tile fills both arrays in a
 * single pass. A caller's mask is instead taken as it is, and its direction bytes are derived
 * afterwards by asking step() for each marked tile.
 */
#include "ovrid_client/region/region.hpp"

#include <algorithm>
#include <cstdlib>

namespace ovrid_client::region {

namespace {

constexpr std::uint8_t safe_fallback_radius = 12;

}  // namespace

Region Region::around(const terrain::TerrainGrid& grid, Tile start, RegionKind kind, std::uint8_t radius) {
  Region region;
  std::vector<CellIndex> queue;
  region.rebuild_around(grid, start, kind, radius, queue);
  return region;
}

// A mask of the wrong size yields a default-constructed region. Members are counted before the
// move, and the move precedes compute_open_directions, which reads mask_.
Region Region::from_mask(const terrain::TerrainGrid& grid, std::vector<std::uint8_t> mask) {
  Region region;
  if (mask.size() != grid_cells) return region;
  region.count_ = static_cast<std::uint64_t>(std::count_if(mask.begin(), mask.end(), [](auto m) { return m != 0; }));
  region.mask_ = std::move(mask);
  region.kind_ = RegionKind::Square;
  region.compute_open_directions(grid);
  return region;
}

void Region::compute_open_directions(const terrain::TerrainGrid& grid) {
  open_.assign(grid_cells, 0);
  for (std::size_t cell = 0; cell < grid_cells; ++cell) {
    if (mask_[cell] == 0) continue;
    const Tile from = Tile::of_cell(static_cast<CellIndex>(cell));
    for (Direction d = 0; d < 8; ++d) {
      if (step(grid, from, d)) open_[cell] |= static_cast<std::uint8_t>(1U << d);
    }
  }
}

// Breadth-first fill with the queue as a flat array, read at head and written at tail. It relies
// on rebuild_around having zeroed mask_, open_ and count_ and sized the queue to the grid, since
// mark() writes without a bounds check.
template <class CellTest>
void Region::flood(const terrain::TerrainGrid& grid, Tile start, Bounds bounds, CellTest cell_test,
                   std::vector<CellIndex>& queue) {
  std::size_t head = 0;
  std::size_t tail = 0;
  const auto passes = [&](int x, int y) {
    return x >= bounds.x0 && x <= bounds.x1 && y >= bounds.y0 && y <= bounds.y1 &&
           cell_test(grid.cells[static_cast<std::size_t>(y * grid_side + x)]);
  };
  const auto walkable = [&](int x, int y) { return terrain::is_walkable(grid.cells[static_cast<std::size_t>(y * grid_side + x)]); };
  const auto mark = [&](int x, int y) {
    const auto cell = static_cast<CellIndex>(y * grid_side + x);
    mask_[cell] = 1;
    queue[tail++] = cell;
    ++count_;
  };

  if (grid.walkable(start)) {
    mark(start.x, start.y);
  } else {
    // Neighbours of a blocked start are seeded without the corner rule, so the fill may grow from
    // several patches that do not touch.
    for (const StepOffset off : DIRECTION_STEPS) {
      const int x = start.x + off.dx;
      const int y = start.y + off.dy;
      if (passes(x, y) && mask_[static_cast<std::size_t>(y * grid_side + x)] == 0) mark(x, y);
    }
  }
  // A neighbour that passes the cell test and the corner rule joins the region now if it has not
  // already, so the same test gives the directions step() will allow from this tile.
  while (head < tail) {
    const CellIndex cell = queue[head++];
    const int x = cell & 0xFF;
    const int y = cell >> 8;
    std::uint8_t open = 0;
    for (Direction d = 0; d < 8; ++d) {
      const int nx = x + DIRECTION_STEPS[d].dx;
      const int ny = y + DIRECTION_STEPS[d].dy;
      if (!passes(nx, ny)) continue;
      // Going from (5, 5) to (6, 6) needs (6, 5) and (5, 6) walkable, even where they fail the
      // cell test. Testing passes() first keeps both reads on the grid.
      if (!is_straight(d) && !(walkable(nx, y) && walkable(x, ny))) continue;
      open |= static_cast<std::uint8_t>(1U << d);
      if (mask_[static_cast<std::size_t>(ny * grid_side + nx)] == 0) mark(nx, ny);
    }
    open_[cell] = open;
  }
}

void Region::rebuild_around(const terrain::TerrainGrid& grid, Tile start, RegionKind kind, std::uint8_t radius,
                            std::vector<CellIndex>& queue) {
  if (kind == RegionKind::SafeArea && !grid.safe_zone(start)) {
    kind = RegionKind::Square;
    radius = safe_fallback_radius;
  }
  kind_ = kind;
  radius_ = radius;
  count_ = 0;
  if (kind == RegionKind::Whole) {
    // A whole-grid region keeps no arrays and a count of 0, so only its kind tells it from an
    // empty one.
    mask_.clear();
    open_.clear();
    return;
  }
  mask_.assign(grid_cells, 0);
  open_.assign(grid_cells, 0);
  // Every tile enters the queue at most once, so a full-grid buffer never grows.
  queue.resize(grid_cells);
  if (kind == RegionKind::SafeArea) {
    flood(grid, start, {0, 0, grid_side - 1, grid_side - 1}, [](std::uint8_t a) { return terrain::is_safe_zone(a); },
          queue);
  } else {
    // Clamped as int, so a start at x = 5 with radius 12 covers 0 to 17.
    const Bounds square{std::max(0, start.x - radius), std::max(0, start.y - radius),
                        std::min(grid_side - 1, start.x + radius), std::min(grid_side - 1, start.y + radius)};
    flood(grid, start, square, [](std::uint8_t a) { return terrain::is_walkable(a); }, queue);
  }
}


}  // namespace ovrid_client::region
