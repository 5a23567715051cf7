/*
 * Pins down, on small drawn or uniform grids, which tiles a region holds, which route the search
 * returns and how a walk unfolds in time. Most path tests compute a route and then replay it with
 * apply_steps() or walked_tiles() to check where it ends or what it crosses. Directions are
 * numbers: 2 is north-east, 3 east, 4 south-east, 5 south, 6 south-west and 7 west, with y growing
 * southwards. Drawings have their top left corner at (100, 100). Two randomised tests close the
 * search part by comparing results with a fresh finder and with the plain search.
 */
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "ascii_grid.hpp"
#include "reference_path_search.hpp"
#include "ovrid_client/data/gate.hpp"
#include "ovrid_client/region/path_search.hpp"
#include "ovrid_client/region/walk_path.hpp"

namespace ovrid_client::region {
namespace {

using world_model_test::ascii_grid;
using world_model_test::blocked_attribute;
using world_model_test::uniform_grid;

// Every tile a walk stands on, start included.
std::vector<Tile> walked_tiles(Tile start, const StepList& steps) {
  // Each step must stay on the grid, because the result of step_from() is dereferenced unchecked.
  std::vector<Tile> tiles{start};
  for (Direction d : steps) tiles.push_back(*step_from(tiles.back(), d));
  return tiles;
}

// The single offset {0, 0} makes the target itself the only goal, and any() lets the walk enter
// gates, so the result depends on the terrain and the search order alone.
StepResult approach_exactly(const terrain::TerrainGrid& grid, Tile start, Tile target) {
  static constexpr std::array<Offset, 1> on_target{{{0, 0}}};
  const Region region = Region::around(grid, start, RegionKind::Square, search_radius);
  return approach_search(region, grid, start, {on_target, target, {}}, Passability::any());
}

TEST(Region, SquareHoldsTheConnectedWalkableTilesWithinItsRadius) {
  const auto open = uniform_grid(0);
  const Region square = Region::around(*open, {100, 100}, RegionKind::Square, 40);
  // A radius of 40 gives 2 * 40 + 1 = 81 tiles a side, and the corner tile (140, 60) still
  // belongs.
  EXPECT_EQ(square.count(), 81U * 81U);
  EXPECT_TRUE(square.contains({140, 60}));
  EXPECT_FALSE(square.contains({141, 100}));

  // Near the grid's corner the square is cut, never wrapped.
  EXPECT_EQ(Region::around(*open, {0, 0}, RegionKind::Square, 2).count(), 9U);

  // A tile reached only by cutting a corner stays outside.
  const auto drawn = ascii_grid({
      "A#",
      "#B",
  });
  // Both tiles beside the diagonal are blocked, so A has no legal step and the region is A alone.
  const Region cut = Region::around(*drawn.grid, drawn.at('A'), RegionKind::Square, 40);
  EXPECT_EQ(cut.count(), 1U);
  EXPECT_FALSE(cut.contains(drawn.at('B')));
}

TEST(Region, BlockedStartIsSeededByItsWalkableNeighbours) {
  const auto drawn = ascii_grid({
      "##A",
      "###",
      "B..",
  });
  const Tile start{101, 101};  // blocked
  const Region region = Region::around(*drawn.grid, start, RegionKind::Square, 40);
  EXPECT_FALSE(region.contains(start));
  // The four are A and the whole bottom row. They are not joined to each other, so both groups got
  // in only as neighbours of the blocked start.
  EXPECT_EQ(region.count(), 4U);
  // Off a blocked tile any direction goes, corners or not.
  EXPECT_EQ(region.step(*drawn.grid, start, 2), drawn.at('A'));
  EXPECT_EQ(region.step(*drawn.grid, start, 6), drawn.at('B'));
}

TEST(Region, SafeAreaFallsBackToASmallSquareAndWholeAllowsNothing) {
  const auto drawn = ascii_grid({
      "sss.",
      "s#s.",
      "sss.",
  }, {100, 100}, 0);
  const Region safe = Region::around(*drawn.grid, {100, 100}, RegionKind::SafeArea, 40);
  EXPECT_EQ(safe.kind(), RegionKind::SafeArea);
  // The 3 by 3 block of safe tiles less its blocked middle.
  EXPECT_EQ(safe.count(), 8U);

  // The start is walkable but not safe, so there is no safe area to fill, and the radius of 40
  // passed in is replaced by 12.
  const Region fallback = Region::around(*drawn.grid, {103, 100}, RegionKind::SafeArea, 40);
  EXPECT_EQ(fallback.kind(), RegionKind::Square);
  EXPECT_EQ(fallback.radius(), 12);
  // 2 * 12 + 1 = 25 tiles a side, less the one blocked tile. The count relies on the ground around
  // the drawing being open, which the 0 passed to ascii_grid() provides.
  EXPECT_EQ(fallback.count(), 25U * 25U - 1U);

  // This kind holds no tiles and permits no step, even from a walkable tile on open ground.
  const Region whole = Region::around(*drawn.grid, {103, 100}, RegionKind::Whole, 40);
  EXPECT_EQ(whole.count(), 0U);
  EXPECT_EQ(whole.step(*drawn.grid, {103, 100}, 5), std::nullopt);
}

// One blocked tile on either side of the diagonal is enough to forbid it; the three drawings leave
// both sides open, then block each in turn.
TEST(Region, DiagonalStepsDoNotCutCorners) {
  struct Case {
    std::initializer_list<std::string_view> rows;
    bool allowed;
  };
  const Case cases[] = {
      {{"A.", ".B"}, true},
      {{"A#", ".B"}, false},
      {{"A.", "#B"}, false},
  };
  for (const Case& c : cases) {
    const auto drawn = ascii_grid(c.rows);
    const Region region = Region::around(*drawn.grid, drawn.at('A'), RegionKind::Square, 40);
    EXPECT_EQ(region.step(*drawn.grid, drawn.at('A'), 4).has_value(), c.allowed);
  }
}

TEST(PathSearch, ToTileCases) {
  const auto open = uniform_grid(0);
  // The expected paths show two rules. Standing on the target is not an arrival, so that case
  // takes one step west. The square ends 40 tiles out: a target at x 143 with radius 3 is met at x
  // 140 after 40 steps, while one at x 145 would need x 142.
  struct Case {
    const char* name;
    Tile start, target;
    std::uint8_t r;
    StepResult expected;
  };
  const Case cases[] = {
      {"already near enough", {100, 100}, {102, 100}, 3, StepList{}},
      // Straight neighbours are cheaper, and the smallest x is taken first.
      {"on the target", {100, 100}, {100, 100}, 3, StepList{7}},
      {"radius zero never arrives", {100, 100}, {105, 100}, 0, std::nullopt},
      {"straight line", {100, 100}, {106, 100}, 1, StepList{3, 3, 3, 3, 3}},
      {"beyond the region edge", {100, 100}, {145, 100}, 3, std::nullopt},
      {"just inside the region edge", {100, 100}, {143, 100}, 3, StepList(40, 3)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(path_to_tile(*open, c.start, c.target, c.r), c.expected) << c.name;
  }

  const auto walled = ascii_grid({
      "A.#..",
      "..#.B",
      "###..",
  });
  // A's four open tiles are shut in by the wall, and the ground outside the drawing is blocked
  // too, so there is no way round.
  EXPECT_EQ(path_to_tile(*walled.grid, walled.at('A'), {105, 101}, 1), std::nullopt);
}

TEST(PathSearch, EqualGoalsPreferSmallerXThenSmallerY) {
  const auto open = uniform_grid(0);
  const Region region = Region::around(*open, {100, 100}, RegionKind::Square, search_radius);
  // An offset counts in both directions: {1, 0} accepts the tiles left and right of the target,
  // here (99, 104) and (101, 104), which cost the same to reach.
  constexpr std::array<Offset, 1> sideways{{{1, 0}}};
  constexpr std::array<Offset, 1> up_or_down{{{0, 1}}};

  const auto left_or_right = approach_search(region, *open, {100, 100}, {sideways, {100, 104}, {}}, Passability::any());
  ASSERT_TRUE(left_or_right);
  EXPECT_EQ(apply_steps({100, 100}, *left_or_right), (Tile{99, 104}));

  const auto above_or_below = approach_search(region, *open, {100, 100}, {up_or_down, {104, 100}, {}}, Passability::any());
  ASSERT_TRUE(above_or_below);
  EXPECT_EQ(apply_steps({100, 100}, *above_or_below), (Tile{104, 99}));
}

TEST(PathSearch, OnEqualCostTheRouteThatKeepsItsDirectionWins) {
  // T is reached for 60 both along the left column and along the right one; the left is found
  // first (smaller x), the right one replaces it because its last step keeps going south.
  const auto drawn = ascii_grid({
      "S..#..",
      ".#...#",
      ".#.#.#",
      ".#....",
      "..T.#.",
      ".##.#.",
  });
  // Both routes are six straight steps, since the walls rule out the diagonals that would shorten
  // them. The left one turns east before T, while the winner comes down column 102 and enters T
  // without turning.
  EXPECT_EQ(approach_exactly(*drawn.grid, drawn.at('S'), drawn.at('T')), (StepList{3, 3, 5, 5, 5, 5}));
}

TEST(PathSearch, WalkerOnABlockedTileStepsOffInAnyDirection) {
  const auto drawn = ascii_grid({
      "##T",
      "###",
  });
  EXPECT_EQ(approach_exactly(*drawn.grid, {101, 101}, drawn.at('T')), StepList{2});
}

TEST(PathSearch, PathsStopAt120Steps) {
  // A winding corridor: 40 east, 2 down, 40 west, 2 down, then east along the third row.
  auto grid = uniform_grid(blocked_attribute);
  // Opens one tile of the otherwise blocked grid.
  const auto open = [&](int x, int y) { grid->cells[cell_index(static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y))] = 0; };
  for (int x = 100; x <= 140; ++x) {
    open(x, 100);
    open(x, 102);
    open(x, 104);
  }
  open(140, 101);
  open(100, 103);
  // The corridor uses 40 + 2 + 40 + 2 = 84 steps to reach (100, 104), so (136, 104) is step 120
  // and (137, 104) would be step 121. Its corners allow no diagonal, so the count cannot shrink.
  const auto at_120 = approach_exactly(*grid, {100, 100}, {136, 104});
  ASSERT_TRUE(at_120);
  EXPECT_EQ(at_120->size(), 120U);
  EXPECT_EQ(approach_exactly(*grid, {100, 100}, {137, 104}), std::nullopt);
}

TEST(PathSearch, HuntStopsWithinRangeOutsideSafeZones) {
  const auto drawn = ascii_grid({
      "A.......",
      "....ss.M",
      "....ss..",
  }, {100, 100}, 0);
  // The monster stands at (107, 101). With range 2 the tile (105, 101) is just close enough but
  // safe, and (105, 100) is too far, so the walk goes on to (106, 100).
  const Tile monster = drawn.at('M');
  const auto path = path_for_hunt(*drawn.grid, drawn.at('A'), monster, 2);
  ASSERT_TRUE(path);
  const Tile end = apply_steps(drawn.at('A'), *path);
  EXPECT_TRUE(within_circle(TilePos{0, monster}, TilePos{0, end}, 2));
  EXPECT_FALSE(drawn.grid->safe_zone(end));
  EXPECT_NE(end, monster);
  EXPECT_EQ(end, (Tile{106, 100}));  // (105, 101) is cheaper to reach but safe
  // The walker is already in range on unsafe ground, so the answer is an empty path and not a
  // refusal.
  EXPECT_EQ(path_for_hunt(*drawn.grid, {106, 100}, monster, 2), StepList{});
  EXPECT_EQ(path_for_hunt(*drawn.grid, {105, 101}, monster, 2)->empty(), false);  // safe: must move
}

TEST(PathSearch, GateWalksEndInTheGateAndNeverCrossAnother) {
  const auto open = uniform_grid(0);
  const data::Gate& first = *data::Gate::at(0, 122, 232);  // gate 1, map 0 to map 1
  const auto into = path_to_gate(*open, 0, {122, 225}, {123, 233}, {});
  ASSERT_TRUE(into);
  // Seven steps south end at (122, 232), the first gate tile on the way, although the target was
  // (123, 233): any tile of the target's gate will do.
  EXPECT_EQ(*into, StepList(7, 5));

  const Tile inside{121, 233};
  EXPECT_EQ(path_to_gate(*open, 0, inside, {123, 233}, {}), StepList{});
  // Avoiding the walker's own tile stops it from counting as arrival, so the walk moves one step
  // to another tile of the same gate.
  const std::array<Tile, 1> taken{inside};
  const auto moved_over = path_to_gate(*open, 0, inside, {123, 233}, taken);
  ASSERT_TRUE(moved_over);
  ASSERT_EQ(moved_over->size(), 1U);
  const Tile end = apply_steps(inside, *moved_over);
  EXPECT_TRUE(data::Gate::contains(first, end.x, end.y));
  EXPECT_NE(end, inside);

  // Map 1: gate 13 lies on the straight way from (5, 37) up to gate 9.
  const data::Gate& on_the_way = *data::Gate::at(1, 5, 34);
  const auto around = path_to_gate(*open, 1, {5, 37}, {2, 18}, {});
  ASSERT_TRUE(around);
  // Checks each tile of the walk, not only its end, since the straight way would pass through gate
  // 13.
  for (Tile t : walked_tiles({5, 37}, *around)) EXPECT_FALSE(data::Gate::contains(on_the_way, t.x, t.y));
  const Tile gate_end = apply_steps({5, 37}, *around);
  EXPECT_EQ(data::Gate::at(1, gate_end.x, gate_end.y)->number, 9);
}

TEST(PathSearch, ApproachAvoidsGatesUnlessTheyAreTheOnlyWay) {
  // Map 1, gate 13 covers (5..6, 34); the target (6, 32) lies in no gate.
  const auto open = uniform_grid(0);
  const auto around = path_to_gate(*open, 1, {6, 36}, {6, 32}, {});
  ASSERT_TRUE(around);
  for (Tile t : walked_tiles({6, 36}, *around)) EXPECT_EQ(data::Gate::at(1, t.x, t.y), nullptr);
  EXPECT_EQ(apply_steps({6, 36}, *around), (Tile{6, 32}));

  auto wall = uniform_grid(0);
  // Blocks row 34 from edge to edge except for x 5 and 6, the two tiles of gate 13, so the only
  // way north leads through the gate.
  for (int x = 0; x < 256; ++x) {
    if (x != 5 && x != 6) wall->cells[cell_index(static_cast<std::uint8_t>(x), 34)] = blocked_attribute;
  }
  // The first search keeps out of gates and finds nothing here, yet the answer is a path and not a
  // refusal.
  const auto through = path_to_gate(*wall, 1, {6, 36}, {6, 32}, {});
  ASSERT_TRUE(through);
  EXPECT_EQ(apply_steps({6, 36}, *through), (Tile{6, 32}));

  // Someone stands on the target: the walk ends beside it instead.
  const std::array<Tile, 1> occupied{Tile{6, 32}};
  const auto beside = path_to_gate(*open, 1, {6, 36}, {6, 32}, occupied);
  ASSERT_TRUE(beside);
  const Tile end = apply_steps({6, 36}, *beside);
  EXPECT_EQ(tile_distance(TilePos{1, end}, TilePos{1, 6, 32}), 1);
}

TEST(PathSearch, ACallersLargerRegionStillKeepsOffFarGates) {
  // Gate 13 of map 1 lies 66 tiles from the start, outside the usual search square.
  const auto open = uniform_grid(0);
  // The mask admits every tile, so the region puts no limit on distance and the 70 tiles from y
  // 100 to y 30 are within reach.
  const Region everywhere = Region::from_mask(*open, std::vector<std::uint8_t>(grid_cells, 1));
  constexpr std::array<Offset, 1> on_target{{{0, 0}}};
  // The straight way north would cross gate 13 at (6, 34), so the walk has to step aside far from
  // its start.
  const auto path = approach_search(everywhere, *open, {6, 100}, {on_target, {6, 30}, {}}, Passability::outside_gates(1));
  ASSERT_TRUE(path);
  for (Tile t : walked_tiles({6, 100}, *path)) EXPECT_EQ(data::Gate::at(1, t.x, t.y), nullptr);
  EXPECT_EQ(apply_steps({6, 100}, *path), (Tile{6, 30}));
}

TEST(PathSearch, StepCountsFloodWithinTheLimit) {
  const auto drawn = ascii_grid({
      "S.#.",
      "..#.",
      "....",
  });
  const Region region = Region::around(*drawn.grid, drawn.at('S'), RegionKind::Square, 40);
  // The limit is inclusive: a tile three steps away is counted, and one four steps away stays
  // unreached.
  const StepCounts counts = step_counts(region, *drawn.grid, drawn.at('S'), 3);
  EXPECT_EQ(counts.at(100, 100), 0);
  EXPECT_EQ(counts.at(101, 101), 1);
  EXPECT_EQ(counts.at(101, 102), 2);
  EXPECT_EQ(counts.at(102, 102), 3);  // the diagonal from (101, 101) would cut the wall's corner
  EXPECT_FALSE(counts.reached(103, 102));  // four steps away
  EXPECT_FALSE(counts.reached(102, 100));  // blocked
}

// One finder is kept through 60 rounds and both kinds of search, while the other is new each
// round. Any state that survived from an earlier search would make the two answers differ.
TEST(PathSearch, AReusedFinderAnswersLikeAFreshOne) {
  std::mt19937 rng(42);
  PathFinder reused;
  for (int round = 0; round < 60; ++round) {
    terrain::TerrainGrid grid;
    // About 30 in 100 cells are blocked. The comparison yields 1 or 0, so about one in eight of
    // the others is safe and the rest are open.
    for (auto& cell : grid.cells) cell = rng() % 100 < 30 ? blocked_attribute : static_cast<std::uint8_t>(rng() % 8 == 0);
    const Tile start{static_cast<std::uint8_t>(80 + rng() % 96), static_cast<std::uint8_t>(80 + rng() % 96)};
    // Starts lie between 80 and 175, so an offset of -30 to +29 stays within 50 to 204 and the
    // casts do not wrap.
    const Tile target{static_cast<std::uint8_t>(start.x - 30 + rng() % 60), static_cast<std::uint8_t>(start.y - 30 + rng() % 60)};
    PathFinder fresh;
    EXPECT_EQ(path_to_tile(grid, start, target, 2, reused), path_to_tile(grid, start, target, 2, fresh));
    EXPECT_EQ(path_for_hunt(grid, start, target, 3, reused), path_for_hunt(grid, start, target, 3, fresh));
  }
}

TEST(PathSearch, AgreesWithThePlainSearchOnRandomGrids) {
  std::mt19937 rng(7);
  int walks = 0;
  for (int round = 0; round < 150; ++round) {
    terrain::TerrainGrid grid;
    const auto blocked_percent = static_cast<int>(rng() % 45);
    for (auto& cell : grid.cells) cell = static_cast<int>(rng() % 100) < blocked_percent ? blocked_attribute : 0;
    // Starts near the grid's edges too, where the square is cut.
    const Tile start{static_cast<std::uint8_t>(rng()), static_cast<std::uint8_t>(rng())};
    // Near an edge the cast wraps: x 10 with an offset of -30 becomes 236. Such a target is far
    // away, and both searches still have to agree on it.
    const Tile target{static_cast<std::uint8_t>(start.x + rng() % 81 - 40), static_cast<std::uint8_t>(start.y + rng() % 81 - 40)};
    const auto r = static_cast<std::uint8_t>(1 + rng() % 3);
    const StepResult path = path_to_tile(grid, start, target, r);
    EXPECT_EQ(path, world_model_test::reference_path_to_tile(grid, start, target, r)) << "round " << round;
    // Adds 1 only for a path with at least one step, so refusals and immediate arrivals do not
    // count as walks.
    walks += path && !path->empty();
  }
  EXPECT_GT(walks, 75);  // most rounds really walk
}

TEST(WalkPath, TimesStraightAndDiagonalSteps) {
  using namespace std::chrono_literals;
  const auto t0 = WalkClock::time_point{} + 1h;
  // One step east and one south-east from (10, 10). A diagonal takes 1.4 times the straight time,
  // 462 ms against 330 ms.
  const WalkPath walk{{3, 4}, t0, 330, {10, 10}};
  EXPECT_EQ(walk.duration(), 792ms);  // 330 + 462
  EXPECT_EQ(walk.end_tile(), (Tile{12, 11}));

  // Before the walk begins there is no current step, but the walker still has a tile, its start.
  EXPECT_EQ(walk.step_at(t0 - 1ms), std::nullopt);
  EXPECT_EQ(walk.tile_at(t0 - 1ms), (Tile{10, 10}));

  const auto first = walk.step_at(t0 + 100ms);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->entered, (Tile{11, 10}));  // a walker stands on the tile it steps onto

  const auto second = walk.step_at(t0 + 400ms);
  ASSERT_TRUE(second);
  EXPECT_EQ(second->entered, (Tile{12, 11}));
  EXPECT_EQ(second->step, 4);
  // The second step began at 330 ms, so 70 ms of it have passed at 400 ms.
  EXPECT_EQ(second->since_step_began, 70ms);
  const WalkPosition pos = walk.position_at(t0 + 400ms);
  // The position moves evenly from the tile being left, (11, 10), by the elapsed share of the
  // diagonal's 462 ms, while tile based answers already name the tile being entered.
  EXPECT_FLOAT_EQ(pos.x, 11.0F + 70.0F / 462.0F);
  EXPECT_FLOAT_EQ(pos.y, 10.0F + 70.0F / 462.0F);

  // The end is exclusive: at exactly 792 ms no step is in progress and the walker rests on the
  // last tile.
  EXPECT_EQ(walk.step_at(t0 + 792ms), std::nullopt);
  EXPECT_EQ(walk.tile_at(t0 + 792ms), (Tile{12, 11}));
  const WalkPosition done = walk.position_at(t0 + 5s);
  EXPECT_EQ(done.x, 12.0F);
  EXPECT_EQ(done.y, 11.0F);
}

TEST(WalkPath, StepsOffTheGridAndHugeStepTimes) {
  using namespace std::chrono_literals;
  const auto t0 = WalkClock::time_point{} + 1h;
  // From x 254 the second step east would leave the grid. WalkPath ends there, while apply_steps()
  // ignores that step and still takes the one south.
  const WalkPath at_edge{{3, 3, 5}, t0, 100, {254, 0}};
  EXPECT_EQ(at_edge.end_tile(), (Tile{255, 0}));  // stops at the step that would leave
  EXPECT_EQ(apply_steps({254, 0}, at_edge.steps), (Tile{255, 1}));  // skips it and goes on
  EXPECT_TRUE(at_edge.passes({255, 0}));
  EXPECT_TRUE(at_edge.passes({254, 0}));
  EXPECT_FALSE(at_edge.passes({255, 1}));
  // The walk is over after its one valid step of 100 ms, so nothing is in progress at 150 ms.
  EXPECT_EQ(at_edge.step_at(t0 + 150ms), std::nullopt);

  const WalkPath slow{{2, 3}, t0, std::numeric_limits<std::uint64_t>::max(), {10, 10}};
  // The sum of such step times would overflow, so the duration is held at the largest
  // representable value.
  EXPECT_EQ(slow.duration(), std::chrono::milliseconds::max());
  const auto in_progress = slow.step_at(t0 + 1000h);
  ASSERT_TRUE(in_progress);
  // Even after 1000 hours the walk is still in its first step, north-east from (10, 10).
  EXPECT_EQ(in_progress->entered, (Tile{11, 9}));
}

}  // namespace
}  // namespace ovrid_client::region
