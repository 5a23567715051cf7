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

Region Region::from_mask(std::vector<std::uint8_t> mask) {
  Region region;
  if (mask.size() != grid_cells) return region;
  region.count_ = static_cast<std::uint64_t>(std::count_if(mask.begin(), mask.end(), [](auto m) { return m != 0; }));
  region.mask_ = std::move(mask);
  region.kind_ = RegionKind::Square;
  return region;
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
    mask_.clear();
    return;
  }
  mask_.assign(grid_cells, 0);
  // Every tile enters the queue at most once, so a full-grid buffer never grows.
  queue.resize(grid_cells);
  std::size_t head = 0;
  std::size_t tail = 0;

  const auto passes = [&](Tile t) {
    if (kind == RegionKind::SafeArea) return grid.safe_zone(t);
    return grid.walkable(t) && std::abs(t.x - start.x) <= radius && std::abs(t.y - start.y) <= radius;
  };
  const auto mark = [&](Tile t) {
    mask_[t.cell()] = 1;
    queue[tail++] = t.cell();
    ++count_;
  };

  if (grid.walkable(start)) {
    if (passes(start)) mark(start);
  } else {
    for (Direction d = 0; d < 8; ++d) {
      const std::optional<Tile> next = step_from(start, d);
      if (next && mask_[next->cell()] == 0 && passes(*next)) mark(*next);
    }
  }
  while (head < tail) {
    const Tile from = Tile::of_cell(queue[head++]);
    for (Direction d = 0; d < 8; ++d) {
      const std::optional<Tile> next = step_from(from, d);
      if (!next || mask_[next->cell()] != 0 || !passes(*next)) continue;
      if (!is_straight(d) && !(grid.walkable(Tile{next->x, from.y}) && grid.walkable(Tile{from.x, next->y}))) {
        continue;
      }
      mark(*next);
    }
  }
}

}  // namespace ovrid_client::region
