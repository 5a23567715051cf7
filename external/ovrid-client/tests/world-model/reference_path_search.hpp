#pragma once
// The path search written plainly from its description: the square region built first, fresh
// work arrays for every search and a binary heap of (cost, x, y). The tests check the library's
// search against it; the path benchmark measures both.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <limits>
#include <optional>
#include <queue>
#include <span>
#include <tuple>
#include <utility>
#include <vector>

#include "ovrid_client/data/gate.hpp"
#include "ovrid_client/region/path_search.hpp"

namespace world_model_test {

// The search inside a given region. With `counts`, every closed tile's step count is written there.
template <class IsGoal, class MayEnter>
ovrid_client::region::StepResult reference_search_in(const ovrid_client::region::Region& region,
                                                     const ovrid_client::terrain::TerrainGrid& grid,
                                                     ovrid_client::region::Tile start, IsGoal is_goal,
                                                     MayEnter may_enter, std::uint16_t expand_below = 120,
                                                     std::vector<std::uint16_t>* counts = nullptr) {
  using namespace ovrid_client::region;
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
    if (counts != nullptr) (*counts)[tile.cell()] = steps[tile.cell()];
    if (tile != start && is_goal(tile)) {
      StepList path;
      for (CellIndex at = tile.cell(); parent[at]; at = parent[at]->first) path.insert(path.begin(), parent[at]->second);
      return path;
    }
    if (steps[tile.cell()] >= expand_below) continue;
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

inline ovrid_client::region::Region reference_square(const ovrid_client::terrain::TerrainGrid& grid,
                                                     ovrid_client::region::Tile start) {
  using namespace ovrid_client::region;
  return Region::around(grid, start, RegionKind::Square, search_radius);
}

template <class IsGoal, class MayEnter>
ovrid_client::region::StepResult reference_search(const ovrid_client::terrain::TerrainGrid& grid,
                                                  ovrid_client::region::Tile start, IsGoal is_goal,
                                                  MayEnter may_enter) {
  return reference_search_in(reference_square(grid, start), grid, start, is_goal, may_enter);
}

inline constexpr auto enter_anywhere = [](ovrid_client::region::Tile) { return true; };

inline ovrid_client::region::StepResult reference_path_to_tile(const ovrid_client::terrain::TerrainGrid& grid,
                                                               ovrid_client::region::Tile start,
                                                               ovrid_client::region::Tile target, std::uint8_t r) {
  using namespace ovrid_client::region;
  const auto near_enough = [&](Tile t) {
    const auto distance = tile_distance(TilePos{0, t}, TilePos{0, target});
    return *distance >= 1 && *distance <= r;
  };
  if (near_enough(start)) return StepList{};
  return reference_search(grid, start, near_enough, enter_anywhere);
}

inline ovrid_client::region::StepResult reference_path_for_hunt(const ovrid_client::terrain::TerrainGrid& grid,
                                                                ovrid_client::region::Tile start,
                                                                ovrid_client::region::Tile monster,
                                                                std::uint8_t range) {
  using namespace ovrid_client::region;
  const auto in_reach = [&](Tile t) {
    return t != monster && within_circle(TilePos{0, monster}, TilePos{0, t}, range) && !grid.safe_zone(t);
  };
  if (in_reach(start)) return StepList{};
  return reference_search(grid, start, in_reach, enter_anywhere);
}

// Tiles in no gate of the map other than `except`.
inline auto reference_outside_gates(std::uint8_t map, const ovrid_client::data::Gate* except = nullptr) {
  return [map, except](ovrid_client::region::Tile t) {
    using ovrid_client::data::Gate;
    return std::none_of(ovrid_client::data::GATES.begin(), ovrid_client::data::GATES.end(), [&](const Gate& g) {
      return g.map == map && !(except != nullptr && g == *except) && Gate::contains(g, t.x, t.y);
    });
  };
}

// The target itself, then a tile beside it, then a diagonal neighbour; none of them an avoided tile.
template <class MayEnter>
ovrid_client::region::StepResult reference_approach(const ovrid_client::region::Region& region,
                                                    const ovrid_client::terrain::TerrainGrid& grid,
                                                    ovrid_client::region::Tile start,
                                                    ovrid_client::region::Tile target,
                                                    std::span<const ovrid_client::region::Tile> avoid,
                                                    MayEnter may_enter) {
  using namespace ovrid_client::region;
  using Offsets = std::vector<std::pair<int, int>>;
  for (const Offsets& offsets : {Offsets{{0, 0}}, Offsets{{0, 1}, {1, 0}}, Offsets{{1, 1}}}) {
    const auto arrived = [&](Tile t) {
      const std::pair<int, int> off{std::abs(t.x - target.x), std::abs(t.y - target.y)};
      return std::find(offsets.begin(), offsets.end(), off) != offsets.end() &&
             std::find(avoid.begin(), avoid.end(), t) == avoid.end();
    };
    if (arrived(start)) return StepList{};
    if (StepResult path = reference_search_in(region, grid, start, arrived, may_enter)) return path;
  }
  return std::nullopt;
}

inline ovrid_client::region::StepResult reference_path_to_gate(const ovrid_client::terrain::TerrainGrid& grid,
                                                               std::uint8_t map, ovrid_client::region::Tile start,
                                                               ovrid_client::region::Tile target,
                                                               std::span<const ovrid_client::region::Tile> avoid) {
  using namespace ovrid_client::region;
  using ovrid_client::data::Gate;
  const Region square = reference_square(grid, start);
  const Gate* gate = Gate::at(map, target.x, target.y);
  if (gate == nullptr) {
    if (StepResult path = reference_approach(square, grid, start, target, avoid, reference_outside_gates(map))) {
      return path;
    }
    return reference_approach(square, grid, start, target, avoid, enter_anywhere);
  }
  const auto inside = [&](Tile t) {
    return Gate::contains(*gate, t.x, t.y) && std::find(avoid.begin(), avoid.end(), t) == avoid.end();
  };
  if (inside(start)) return StepList{};
  return reference_search_in(square, grid, start, inside, reference_outside_gates(map, gate));
}

}  // namespace world_model_test
