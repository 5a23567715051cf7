// The library's search against the plain one on many random grids and mazes: the same answer,
// step for step, for every goal variant, and the region that its reachability check computes
// against the square region.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "../../src/region/search_window.hpp"
#include "ascii_grid.hpp"
#include "ovrid_client/data/gate.hpp"
#include "ovrid_client/region/path_search.hpp"
#include "reference_path_search.hpp"

namespace ovrid_client::region {
namespace {

using world_model_test::blocked_attribute;

// Unoptimised builds (the sanitizer pass) run an eighth of the rounds: the plain search is slow
// there, and a memory fault shows on a few hundred cases as well as on thousands.
#if defined(__OPTIMIZE__)
constexpr int share = 8;
#else
constexpr int share = 1;
#endif
// Integer division rounds down, so an unoptimised build turns rounds(60) into 7 and rounds(200)
// into 25. The expected minimums go through the same function and shrink along with the work.
constexpr int rounds(int full) { return full * share / 8; }

std::uint8_t random_byte(std::mt19937& rng) { return static_cast<std::uint8_t>(rng()); }

// Mostly walkable ground with some safe zone; blocked tiles carry any attribute of 2 or more.
terrain::TerrainGrid random_grid(std::mt19937& rng, int blocked_percent) {
  terrain::TerrainGrid grid;
  for (auto& cell : grid.cells) {
    const auto roll = static_cast<int>(rng() % 100);
    if (roll < blocked_percent) {
      // Gives 2 to 255, so a blocked cell never takes the two walkable values, 0 and 1.
      cell = static_cast<std::uint8_t>(2 + rng() % 254);
    } else {
      // Reuses the same roll to pick safe tiles. With nothing blocked, 12 of the 100 rolls (0, 9
      // and so on up to 99) give a safe tile.
      cell = roll % 9 == 0 ? 1 : 0;
    }
  }
  return grid;
}

// A maze of one-tile corridors on a lattice of every other tile around `centre`, with some walls
// knocked out so that routes of equal cost compete.
terrain::TerrainGrid maze(std::mt19937& rng, Tile centre, int knocked_out_percent) {
  // Nodes sit on every other tile, so 46 of them span 91 tiles in each direction.
  constexpr int nodes = 46;  // wider than the search square
  terrain::TerrainGrid grid;
  grid.cells.fill(blocked_attribute);
  // The origin may be negative: a centre at x 28 gives -17. Every tile is therefore opened through
  // the helper below, which drops those off the grid.
  const int x0 = centre.x - nodes + 1;
  const int y0 = centre.y - nodes + 1;
  const auto open = [&](int x, int y) {
    if (x >= 0 && x < grid_side && y >= 0 && y < grid_side) {
      grid.cells[static_cast<std::size_t>(y * grid_side + x)] = 0;
    }
  };
  // Marks nodes, not tiles, at index j * nodes + i.
  std::vector<std::uint8_t> visited(nodes * nodes, 0);
  std::vector<std::pair<int, int>> stack{{nodes / 2, nodes / 2}};
  visited[static_cast<std::size_t>(nodes / 2 * nodes + nodes / 2)] = 1;
  open(x0 + nodes / 2 * 2, y0 + nodes / 2 * 2);
  constexpr std::array<std::pair<int, int>, 4> sides{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
  // Depth-first carving: the top of the stack is the current node, and a random unvisited
  // neighbour is joined to it and pushed. A node without such neighbours is popped, which
  // backtracks to the last junction. When the stack runs empty every node has been visited, and
  // exactly one route joins any two.
  while (!stack.empty()) {
    const auto [i, j] = stack.back();
    std::vector<std::pair<int, int>> fresh;
    for (const auto& [di, dj] : sides) {
      const int ni = i + di;
      const int nj = j + dj;
      if (ni >= 0 && ni < nodes && nj >= 0 && nj < nodes && visited[static_cast<std::size_t>(nj * nodes + ni)] == 0) {
        fresh.emplace_back(di, dj);
      }
    }
    if (fresh.empty()) {
      stack.pop_back();
      continue;
    }
    const auto [di, dj] = fresh[rng() % fresh.size()];
    visited[static_cast<std::size_t>((j + dj) * nodes + i + di)] = 1;
    // Opens the wall tile between the two nodes first, then the new node itself, two tiles on.
    open(x0 + 2 * i + di, y0 + 2 * j + dj);
    open(x0 + 2 * (i + di), y0 + 2 * (j + dj));
    stack.emplace_back(i + di, j + dj);
  }
  for (int y = y0; y < y0 + 2 * nodes; ++y) {
    for (int x = x0; x < x0 + 2 * nodes; ++x) {
      // Exactly one odd offset marks a tile between two lattice nodes. Two even offsets are a
      // node, already open, and two odd ones are a pillar that stays. Knocking out a wall adds
      // loops, and with them competing routes.
      if ((x - x0) % 2 != (y - y0) % 2 && static_cast<int>(rng() % 100) < knocked_out_percent) open(x, y);
    }
  }
  return grid;
}

// Draws each coordinate from -radius to +radius around the centre and clamps it to the grid, so
// near an edge the border tiles come up more often.
Tile near(std::mt19937& rng, Tile centre, int radius) {
  const auto coordinate = [&](int c) {
    return static_cast<std::uint8_t>(std::clamp(c + static_cast<int>(rng() % (2 * radius + 1)) - radius, 0, 255));
  };
  return {coordinate(centre.x), coordinate(centre.y)};
}

// Braced initialisers are evaluated left to right, so x is drawn before y and a seed gives the
// same tiles with any compiler.
Tile anywhere(std::mt19937& rng) { return {random_byte(rng), random_byte(rng)}; }

// So that a run shows it met both kinds of answer often.
struct Answers {
  int walks = 0;
  int refusals = 0;

  // An empty path, where the walker already stands at a goal, counts as neither a walk nor a
  // refusal.
  void count(const StepResult& path) {
    walks += path && !path->empty() ? 1 : 0;
    refusals += path ? 0 : 1;
  }
};

TEST(PathSearchAgreement, ReachabilityCheckFindsExactlyTheSquareRegion) {
  // The fixed seed repeats the same cases on every run, so a reported failure can be reproduced.
  std::mt19937 rng(19);
  // One window serves all starts and grids, so anything left over from an earlier flood would show
  // up as a disagreement.
  search::SearchWindow window;
  int starts = 0;
  int blocked_starts = 0;
  for (int round = 0; round < rounds(60); ++round) {
    const terrain::TerrainGrid grid = random_grid(rng, static_cast<int>(rng() % 60));
    for (int i = 0; i < 25; ++i, ++starts) {
      // Starts by the grid's edges too, where the square is cut.
      const Tile start = i % 5 == 0 ? Tile{static_cast<std::uint8_t>(rng() % 8), random_byte(rng)} : anywhere(rng);
      blocked_starts += grid.walkable(start) ? 0 : 1;
      const Region region = Region::around(grid, start, RegionKind::Square, search_radius);
      window.cover_square(grid, start);
      const search::Box in = window.interior();
      // The tile by tile comparison sees only the window's interior. Matching this tally with
      // region.count() also proves that the region has no tiles outside it.
      std::uint64_t agreed = 0;
      for (int x = in.x0; x <= in.x1; ++x) {
        for (int y = in.y0; y <= in.y1; ++y) {
          const Tile tile{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y)};
          ASSERT_EQ(window.in_region(tile), region.contains(tile))
              << "start " << int(start.x) << "," << int(start.y) << " tile " << x << "," << y;
          agreed += region.contains(tile) ? 1 : 0;
        }
      }
      EXPECT_EQ(agreed, region.count());

      // A caller's region is flooded through its own steps.
      window.cover_region(region, grid, start);
      for (int x = in.x0; x <= in.x1; ++x) {
        for (int y = in.y0; y <= in.y1; ++y) {
          const Tile tile{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y)};
          // A caller's region is compared only where the window holds the tile.
          if (window.holds(tile)) {
            ASSERT_EQ(window.in_region(tile), region.contains(tile));
          }
        }
      }
    }
  }
  EXPECT_EQ(starts, rounds(60) * 25);
  // Blocked starts are seeded from their neighbours instead of from themselves, so the run must
  // meet plenty of them.
  EXPECT_GT(blocked_starts, rounds(200));
}

TEST(PathSearchAgreement, TilesAndHuntsOnRandomGrids) {
  std::mt19937 rng(20);
  Answers answers;
  for (int round = 0; round < rounds(50); ++round) {
    const terrain::TerrainGrid grid = random_grid(rng, static_cast<int>(rng() % 50));
    for (int i = 0; i < 20; ++i) {
      const Tile start = anywhere(rng);
      // Up to 44 tiles away, which is past the edge of the search square for some targets and so
      // produces refusals as well.
      const Tile target = near(rng, start, 44);
      // Every seventh case takes a radius from 0 to 59 and the others one from 0 to 3, so radius
      // 0, which never arrives, comes up often.
      const auto r = static_cast<std::uint8_t>(i % 7 == 0 ? rng() % 60 : rng() % 4);
      const StepResult to_tile = path_to_tile(grid, start, target, r);
      ASSERT_EQ(to_tile, world_model_test::reference_path_to_tile(grid, start, target, r))
          << "round " << round << " case " << i;
      const auto range = static_cast<std::uint8_t>(1 + rng() % 9);
      const StepResult hunt = path_for_hunt(grid, start, target, range);
      ASSERT_EQ(hunt, world_model_test::reference_path_for_hunt(grid, start, target, range))
          << "round " << round << " case " << i;
      answers.count(to_tile);
      answers.count(hunt);
    }
  }
  // Each case adds two answers, so an optimised run gathers 2000, of which more than half must be
  // real walks.
  EXPECT_GT(answers.walks, rounds(1000));
  EXPECT_GT(answers.refusals, rounds(200));
}

TEST(PathSearchAgreement, Mazes) {
  std::mt19937 rng(21);
  Answers answers;
  for (int round = 0; round < rounds(200); ++round) {
    // Keeps the centre between 28 and 228, so some mazes are cut by the grid's edge.
    const Tile centre = near(rng, {128, 128}, 100);
    const terrain::TerrainGrid grid = maze(rng, centre, static_cast<int>(rng() % 30));
    for (int i = 0; i < 4; ++i) {
      // Neither tile is moved onto a corridor, so starts inside walls are part of the test.
      const Tile start = near(rng, centre, 30);
      const Tile target = near(rng, start, 40);
      const StepResult path = path_to_tile(grid, start, target, 1);
      ASSERT_EQ(path, world_model_test::reference_path_to_tile(grid, start, target, 1))
          << "round " << round << " case " << i;
      answers.count(path);
    }
  }
  EXPECT_GT(answers.walks, rounds(150));
  EXPECT_GT(answers.refusals, rounds(150));
}

TEST(PathSearchAgreement, ClicksAndGateWalks) {
  std::mt19937 rng(22);
  int gate_walks = 0;
  int clicks = 0;
  for (int round = 0; round < rounds(100); ++round) {
    const terrain::TerrainGrid grid = random_grid(rng, static_cast<int>(rng() % 40));
    const data::Gate& gate = data::GATES[rng() % data::GATES.size()];
    // The + 1 makes the upper bound inclusive and keeps the divisor at 1 for a gate that is one
    // tile wide.
    const Tile gate_tile{static_cast<std::uint8_t>(gate.x0 + rng() % (gate.x1 - gate.x0 + 1)),
                         static_cast<std::uint8_t>(gate.y0 + rng() % (gate.y1 - gate.y0 + 1))};
    for (int i = 0; i < 10; ++i) {
      const Tile start = near(rng, gate_tile, i % 3 == 0 ? 3 : 35);
      // Into the gate, next to it, or anywhere around the start.
      const Tile target = i % 3 == 0 ? gate_tile : i % 3 == 1 ? near(rng, gate_tile, 2) : near(rng, start, 40);
      std::vector<Tile> avoid;
      // Adds none to three tiles to avoid. About a third of them are the start itself, so a walker
      // may be unable to count its own tile as arrival.
      for (int a = static_cast<int>(rng() % 4); a > 0; --a) {
        avoid.push_back(rng() % 3 == 0 ? start : near(rng, target, 1));
      }
      const StepResult path = path_to_gate(grid, gate.map, start, target, avoid);
      ASSERT_EQ(path, world_model_test::reference_path_to_gate(grid, gate.map, start, target, avoid))
          << "round " << round << " case " << i;
      (data::Gate::at(gate.map, target.x, target.y) != nullptr ? gate_walks : clicks) += 1;
    }
  }
  // The two tallies sort cases by whether the target lies in a gate, not by whether a path was
  // found. The gate tile is the target for i of 0, 3, 6 and 9, which alone gives 400 of the 1000
  // cases in an optimised run.
  EXPECT_GT(gate_walks, rounds(300));
  EXPECT_GT(clicks, rounds(300));
}

TEST(PathSearchAgreement, CallersRegions) {
  std::mt19937 rng(23);
  for (int round = 0; round < rounds(120); ++round) {
    const terrain::TerrainGrid grid = random_grid(rng, static_cast<int>(rng() % 40));
    const Tile start = anywhere(rng);
    // A safe area, a square of any size, or a mask that ignores the terrain.
    Region region;
    switch (round % 3) {
      case 0: region = Region::around(grid, start, RegionKind::SafeArea, 0); break;
      case 1: region = Region::around(grid, start, RegionKind::Square, static_cast<std::uint8_t>(rng() % 60)); break;
      default: {
        std::vector<std::uint8_t> mask(grid_cells, 0);
        const Tile corner = near(rng, start, 20);
        // A patch of at most 50 by 50 tiles, cut at the grid's edge, with about one tile in five
        // left out. Its corner may lie past the start, so the start need not belong to the region.
        for (int y = corner.y; y < std::min(grid_side, corner.y + 50); ++y) {
          for (int x = corner.x; x < std::min(grid_side, corner.x + 50); ++x) {
            mask[cell_index(static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y))] = rng() % 5 != 0 ? 1 : 0;
          }
        }
        region = Region::from_mask(grid, std::move(mask));
      }
    }
    const Tile target = near(rng, start, 30);
    const std::vector<Tile> avoid{near(rng, target, 1)};
    // The map only chooses which gates apply; the random terrain has no connection to it.
    const std::uint8_t map = data::GATES[rng() % data::GATES.size()].map;
    const Passability pass = rng() % 2 == 0 ? Passability::any() : Passability::outside_gates(map);
    // The plain search takes a callable, so the same rule is wrapped here and both sides obey
    // identical restrictions.
    const auto may_enter = [&](Tile t) { return pass.allows(t); };
    ASSERT_EQ(approach_path(grid, region, start, {{}, target, avoid}, pass),
              world_model_test::reference_approach(region, grid, start, target, avoid, may_enter))
        << "round " << round;

    // Every fourth round uses 5000 as a generous limit; the others draw 0 to 129, which includes a
    // flood that may not leave its start.
    const auto limit = static_cast<std::uint16_t>(round % 4 == 0 ? 5000 : rng() % 130);
    // The goal test never succeeds, so the plain search floods until the limit and records step
    // counts on the way. Tiles it does not enter keep the unreached mark, which lets the whole
    // arrays be compared.
    std::vector<std::uint16_t> expected(grid_cells, StepCounts::unreached);
    (void)world_model_test::reference_search_in(region, grid, start, [](Tile) { return false; },
                                                world_model_test::enter_anywhere, limit, &expected);
    ASSERT_EQ(step_counts(region, grid, start, limit).counts, expected) << "round " << round;
  }
}

}  // namespace
}  // namespace ovrid_client::region
