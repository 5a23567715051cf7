#pragma once
// The path search written plainly from its description: the square region built first, fresh
// work arrays for every search and a binary heap of (cost, x, y). The tests check the library's
// search against it; the path benchmark measures both.

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <queue>
#include <tuple>
#include <utility>
#include <vector>

#include "ovrid_client/region/path_search.hpp"

namespace world_model_test {

template <class IsGoal, class MayEnter>
ovrid_client::region::StepResult reference_search(const ovrid_client::terrain::TerrainGrid& grid,
                                                  ovrid_client::region::Tile start, IsGoal is_goal,
                                                  MayEnter may_enter) {
  using namespace ovrid_client::region;
  const Region region = Region::around(grid, start, RegionKind::Square, search_radius);
  std::vector<std::uint32_t> cost(grid_cells, std::numeric_limits<std::uint32_t>::max());
  std::vector<std::uint16_t> steps(grid_cells, 0);
  std::vector<std::uint8_t> closed(grid_cells, 0);
  std::vector<std::optional<std::pair<CellIndex, Direction>>> parent(grid_cells);
  using Entry = std::tuple<std::uint32_t, std::uint8_t, std::uint8_t>;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> heap;

  cost[start.cell()] = 0;
  heap.emplace(0, start.x, start.y);
  while (!heap.empty()) {
    const auto [tile_cost, x, y] = heap.top();
    heap.pop();
    const Tile tile{x, y};
    if (closed[tile.cell()] != 0) continue;
    closed[tile.cell()] = 1;
    if (tile != start && is_goal(tile)) {
      StepList path;
      for (CellIndex at = tile.cell(); parent[at]; at = parent[at]->first) path.insert(path.begin(), parent[at]->second);
      return path;
    }
    if (steps[tile.cell()] > 119) continue;
    for (Direction d = 0; d < 8; ++d) {
      const auto next = region.step(grid, tile, d);
      if (!next || closed[next->cell()] != 0 || !may_enter(*next)) continue;
      const std::uint32_t next_cost = cost[tile.cell()] + (is_straight(d) ? 10 : 14);
      const bool keeps_going = next_cost == cost[next->cell()] && parent[tile.cell()] && parent[tile.cell()]->second == d;
      if (next_cost < cost[next->cell()] || keeps_going) {
        cost[next->cell()] = next_cost;
        steps[next->cell()] = static_cast<std::uint16_t>(steps[tile.cell()] + 1);
        parent[next->cell()] = std::pair{tile.cell(), d};
        heap.emplace(next_cost, next->x, next->y);
      }
    }
  }
  return std::nullopt;
}

inline ovrid_client::region::StepResult reference_path_to_tile(const ovrid_client::terrain::TerrainGrid& grid,
                                                               ovrid_client::region::Tile start,
                                                               ovrid_client::region::Tile target, std::uint8_t r) {
  using namespace ovrid_client::region;
  const auto near_enough = [&](Tile t) {
    const auto distance = tile_distance(TilePos{0, t}, TilePos{0, target});
    return *distance >= 1 && *distance <= r;
  };
  if (near_enough(start)) return StepList{};
  return reference_search(grid, start, near_enough, [](Tile) { return true; });
}

}  // namespace world_model_test
