// Path search on fixed seeded grids: a reachable target at the far edge of the search square, an
// unreachable one (a plain search floods its whole square), a walk into a move gate and a click on
// a walled-in tile that no gate covers (a plain search floods the square once for each of its six
// approaches). Each runs as the library's search and, for comparison, as the plain search (region
// built first, fresh arrays and a binary heap per call). The same questions on the built-in map 0
// from the town's entry spot: a target out through the town wall at the edge of the square, and a
// click into the market's well, which no walker can stand next to. One search per repetition, so
// the median and p99 aggregates are per search.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "../external/ovrid-client/tests/world-model/reference_path_search.hpp"
#include "ovrid_client/region/path_search.hpp"
#include "ovrid_client/terrain/cache.hpp"
#include "ovrid_client/terrain/embedded.hpp"
#include "ovrid_client/terrain/grid.hpp"

namespace {

using ovrid_client::region::cell_index;
using ovrid_client::region::StepResult;
using ovrid_client::region::Tile;
using ovrid_client::terrain::TerrainGrid;

constexpr std::uint8_t blocked = 4;
constexpr Tile start{128, 128};
constexpr Tile far_target{167, 166};
constexpr Tile walled_target{160, 160};  // in no gate of map 0
constexpr std::uint8_t gate_map = 0;
constexpr Tile gate_start{122, 194};
constexpr Tile gate_target{122, 233};  // gate 1 of map 0 covers (121..123, 232..233)

// Scattered obstacles, the same every run.
std::shared_ptr<TerrainGrid> seeded_grid(std::uint32_t seed, int blocked_percent) {
  auto grid = std::make_shared<TerrainGrid>();
  std::mt19937 rng(seed);
  for (auto& cell : grid->cells) cell = static_cast<int>(rng() % 100) < blocked_percent ? blocked : 0;
  grid->cells[start.cell()] = 0;
  grid->cells[gate_start.cell()] = 0;
  return grid;
}

const TerrainGrid& far_grid() {
  static const auto grid = seeded_grid(1, 15);
  return *grid;
}

// The target sits walled in, so no tile next to it can be reached.
const TerrainGrid& walled_grid() {
  static const auto grid = [] {
    auto g = seeded_grid(2, 15);
    for (int dy = -2; dy <= 2; ++dy) {
      for (int dx = -2; dx <= 2; ++dx) {
        const bool ring = std::max(std::abs(dx), std::abs(dy)) == 2;
        g->cells[cell_index(static_cast<std::uint8_t>(walled_target.x + dx), static_cast<std::uint8_t>(walled_target.y + dy))] =
            ring ? blocked : 0;
      }
    }
    return g;
  }();
  return *grid;
}

const TerrainGrid& gate_grid() {
  static const auto grid = seeded_grid(3, 15);
  return *grid;
}

// Map 0 as the program carries it.
constexpr std::uint8_t town_map = 0;
constexpr Tile town_entry{130, 130};
constexpr Tile beyond_the_wall{166, 168};
constexpr Tile the_well{121, 116};

const TerrainGrid& town_grid() {
  static const auto grid =
      load_map_terrain(*ovrid_client::terrain::TerrainCache::from_provider(&ovrid_client::terrain::embedded_terrain), town_map);
  return *grid;
}

template <class Search>
void run(benchmark::State& state, bool expect_path, Search search) {
  for (auto _ : state) {
    const StepResult result = search();
    if (result.has_value() != expect_path) state.SkipWithError("unexpected search result");
    benchmark::DoNotOptimize(result);
  }
}

void far_target_reused(benchmark::State& state) {
  run(state, true, [] { return path_to_tile(far_grid(), start, far_target, 1); });
}
void far_target_plain(benchmark::State& state) {
  run(state, true, [] { return world_model_test::reference_path_to_tile(far_grid(), start, far_target, 1); });
}
void unreachable_reused(benchmark::State& state) {
  run(state, false, [] { return path_to_tile(walled_grid(), start, walled_target, 1); });
}
void unreachable_plain(benchmark::State& state) {
  run(state, false, [] { return world_model_test::reference_path_to_tile(walled_grid(), start, walled_target, 1); });
}
void gate_approach_reused(benchmark::State& state) {
  run(state, true, [] { return path_to_gate(gate_grid(), gate_map, gate_start, gate_target, {}); });
}
void gate_approach_plain(benchmark::State& state) {
  run(state, true,
      [] { return world_model_test::reference_path_to_gate(gate_grid(), gate_map, gate_start, gate_target, {}); });
}
void walled_click_reused(benchmark::State& state) {
  run(state, false, [] { return path_to_gate(walled_grid(), gate_map, start, walled_target, {}); });
}
void walled_click_plain(benchmark::State& state) {
  run(state, false,
      [] { return world_model_test::reference_path_to_gate(walled_grid(), gate_map, start, walled_target, {}); });
}

void town_far_target_reused(benchmark::State& state) {
  run(state, true, [] { return path_to_tile(town_grid(), town_entry, beyond_the_wall, 1); });
}
void town_far_target_plain(benchmark::State& state) {
  run(state, true, [] { return world_model_test::reference_path_to_tile(town_grid(), town_entry, beyond_the_wall, 1); });
}
void town_unreachable_reused(benchmark::State& state) {
  run(state, false, [] { return path_to_tile(town_grid(), town_entry, the_well, 1); });
}
void town_unreachable_plain(benchmark::State& state) {
  run(state, false, [] { return world_model_test::reference_path_to_tile(town_grid(), town_entry, the_well, 1); });
}
void town_well_click_reused(benchmark::State& state) {
  run(state, false, [] { return path_to_gate(town_grid(), town_map, town_entry, the_well, {}); });
}
void town_well_click_plain(benchmark::State& state) {
  run(state, false,
      [] { return world_model_test::reference_path_to_gate(town_grid(), town_map, town_entry, the_well, {}); });
}

double percentile(const std::vector<double>& values, double fraction) {
  std::vector<double> sorted = values;
  std::sort(sorted.begin(), sorted.end());
  const auto rank = static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(sorted.size())));
  return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

void per_search(benchmark::internal::Benchmark* b) {
  b->Iterations(1)
      ->Repetitions(2000)
      ->ReportAggregatesOnly(true)
      ->Unit(benchmark::kMicrosecond)
      ->ComputeStatistics("p99", [](const std::vector<double>& v) { return percentile(v, 0.99); });
}

}  // namespace

BENCHMARK(far_target_reused)->Apply(per_search);
BENCHMARK(far_target_plain)->Apply(per_search);
BENCHMARK(unreachable_reused)->Apply(per_search);
BENCHMARK(unreachable_plain)->Apply(per_search);
BENCHMARK(gate_approach_reused)->Apply(per_search);
BENCHMARK(gate_approach_plain)->Apply(per_search);
BENCHMARK(walled_click_reused)->Apply(per_search);
BENCHMARK(walled_click_plain)->Apply(per_search);
BENCHMARK(town_far_target_reused)->Apply(per_search);
BENCHMARK(town_far_target_plain)->Apply(per_search);
BENCHMARK(town_unreachable_reused)->Apply(per_search);
BENCHMARK(town_unreachable_plain)->Apply(per_search);
BENCHMARK(town_well_click_reused)->Apply(per_search);
BENCHMARK(town_well_click_plain)->Apply(per_search);
