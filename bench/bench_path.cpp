// Path search on fixed seeded grids: a reachable target at the far edge of the search square, an
// unreachable one (the search floods its whole square) and a walk into a move gate. Each runs
// on the reused work arrays and, for comparison, on fresh arrays per call. One search per
// repetition, so the median and p99 aggregates are per search.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "ovrid_client/region/path_search.hpp"
#include "ovrid_client/terrain/grid.hpp"

namespace {

using ovrid_client::region::PathFinder;
using ovrid_client::region::StepResult;
using ovrid_client::region::Tile;
using ovrid_client::terrain::TerrainGrid;

constexpr std::uint8_t blocked = 4;
constexpr Tile start{128, 128};

// Scattered obstacles, the same every run.
std::shared_ptr<TerrainGrid> seeded_grid(std::uint32_t seed, int blocked_percent) {
  auto grid = std::make_shared<TerrainGrid>();
  std::mt19937 rng(seed);
  for (auto& cell : grid->cells) cell = static_cast<int>(rng() % 100) < blocked_percent ? blocked : 0;
  grid->cells[start.cell()] = 0;
  return grid;
}

// The far target sits walled in, so no tile next to it can be reached.
std::shared_ptr<TerrainGrid> walled_target_grid() {
  auto grid = seeded_grid(2, 15);
  for (int dy = -2; dy <= 2; ++dy) {
    for (int dx = -2; dx <= 2; ++dx) {
      const bool ring = std::max(std::abs(dx), std::abs(dy)) == 2;
      grid->cells[ovrid_client::region::cell_index(static_cast<std::uint8_t>(160 + dx), static_cast<std::uint8_t>(160 + dy))] =
          ring ? blocked : 0;
    }
  }
  return grid;
}

double percentile(const std::vector<double>& values, double fraction) {
  std::vector<double> sorted = values;
  std::sort(sorted.begin(), sorted.end());
  const auto rank = static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(sorted.size())));
  return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

enum class Arrays { Reused, Fresh };

template <class Search>
void run(benchmark::State& state, Arrays arrays, Search search) {
  for (auto _ : state) {
    StepResult result;
    if (arrays == Arrays::Reused) {
      result = search(PathFinder::for_this_thread());
    } else {
      PathFinder fresh;
      result = search(fresh);
    }
    if (!result.has_value() != (state.range(0) == 0)) state.SkipWithError("unexpected search result");
    benchmark::DoNotOptimize(result);
  }
}

void far_target(benchmark::State& state, Arrays arrays) {
  static const auto grid = seeded_grid(1, 15);
  run(state, arrays, [](PathFinder& f) { return path_to_tile(*grid, start, {167, 166}, 1, f); });
}

void unreachable_target(benchmark::State& state, Arrays arrays) {
  static const auto grid = walled_target_grid();
  run(state, arrays, [](PathFinder& f) { return path_to_tile(*grid, start, {160, 160}, 1, f); });
}

// Gate 1 of map 0 covers (121..123, 232..233).
void gate_approach(benchmark::State& state, Arrays arrays) {
  static const auto grid = [] {
    auto g = seeded_grid(3, 15);
    for (int y = 190; y <= 233; ++y) g->cells[ovrid_client::region::cell_index(122, static_cast<std::uint8_t>(y))] = 0;
    return g;
  }();
  run(state, arrays, [](PathFinder& f) { return path_to_gate(*grid, 0, {122, 194}, {122, 233}, {}, f); });
}

void per_search(benchmark::internal::Benchmark* b, bool reachable) {
  b->Arg(reachable ? 1 : 0)
      ->Iterations(1)
      ->Repetitions(2000)
      ->ReportAggregatesOnly(true)
      ->Unit(benchmark::kMicrosecond)
      ->ComputeStatistics("p99", [](const std::vector<double>& v) { return percentile(v, 0.99); });
}

}  // namespace

BENCHMARK_CAPTURE(far_target, reused, Arrays::Reused)->Apply([](auto* b) { per_search(b, true); });
BENCHMARK_CAPTURE(far_target, fresh, Arrays::Fresh)->Apply([](auto* b) { per_search(b, true); });
BENCHMARK_CAPTURE(unreachable_target, reused, Arrays::Reused)->Apply([](auto* b) { per_search(b, false); });
BENCHMARK_CAPTURE(unreachable_target, fresh, Arrays::Fresh)->Apply([](auto* b) { per_search(b, false); });
BENCHMARK_CAPTURE(gate_approach, reused, Arrays::Reused)->Apply([](auto* b) { per_search(b, true); });
BENCHMARK_CAPTURE(gate_approach, fresh, Arrays::Fresh)->Apply([](auto* b) { per_search(b, true); });
