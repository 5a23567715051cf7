// The movement checks on a world built in place: walk steps against the terrain, the cut into
// packets, the random pause, and the teleport, gate and pick-up refusals in their order.

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ovrid_client/client/walk_checks.hpp"
#include "world_session.hpp"

namespace ovrid_client::test {
namespace {

using namespace std::chrono_literals;
using client::MillisRange;
using client::SessionState;
using region::TilePos;

// Calls the checks that decide about a move directly on values built by hand, with no server and
// no waiting. The tables for teleports, gate moves and pick-ups give each case a fresh fixture,
// let its setup spoil one or more conditions, and compare the refusal, or expect a pass where no
// error is named. Cases that break two conditions at once pin down which is reported first, so a
// changed order fails here even if each refusal still works alone. The case name goes into the
// trace, because a failure would otherwise point just at the shared loop.
constexpr std::uint8_t STRAIGHT_EAST = 3;
constexpr std::uint8_t STRAIGHT_WEST = 7;
// North lowers y: from (9, 1) one such step reaches (9, 0), and a second would leave the map.
constexpr std::uint8_t STRAIGHT_NORTH = 1;
constexpr std::uint8_t DIAGONAL_SOUTH_EAST = 4;

terrain::TerrainGrid grid_with(std::initializer_list<std::tuple<std::uint8_t, std::uint8_t, std::uint8_t>> cells) {
  terrain::TerrainGrid grid = flat_grid(0);
  // Overwrites single cells of an otherwise open grid. In these tests 1 marks the safe zone, which
  // can be walked on and teleported to, and 2 marks a tile that blocks.
  for (const auto& [x, y, attribute] : cells) grid.cells[region::cell_index(x, y)] = attribute;
  return grid;
}

TEST(CheckWalkSteps, RefusesAndPassesInTheOrderOfTheSteps) {
  // Both cells lie on the way east from (100, 100). The first step enters the safe zone at x = 101
  // and passes; the third is stopped at x = 103, and the error names it as step 2, since steps
  // count from 0.
  const terrain::TerrainGrid grid = grid_with({{103, 100, 2}, {101, 100, 1}});
  struct Case {
    std::string name;
    const terrain::TerrainGrid* grid;
    TilePos start;
    std::vector<std::uint8_t> steps;
    std::optional<client::WalkError> error;
  };
  // A step over the edge has no tile to name, so the error carries the last tile reached: going
  // west from (0, 5) reports (0, 5). A blocking tile is named itself. In the case of the low three
  // bits, 0xF8 | 3 is 0xFB and 0x08 | 3 is 0x0B; both masked with 7 give 3, so the walk goes east
  // twice and ends at x = 102, short of the blocking tile.
  const std::vector<Case> cases{
      {"no steps", &grid, {0, 100, 100}, {}, client::WalkError{client::WalkError::NoSteps}},
      {"no steps before no terrain", nullptr, {7, 100, 100}, {}, client::WalkError{client::WalkError::NoSteps}},
      {"no terrain even for one step", nullptr, {7, 100, 100}, {STRAIGHT_EAST}, client::WalkError::no_terrain(7)},
      {"the west edge keeps the unmoved tile", &grid, {0, 0, 5}, {STRAIGHT_WEST}, client::WalkError::blocked(0, 0, 5)},
      {"the north edge on a later step", &grid, {0, 9, 1}, {STRAIGHT_NORTH, STRAIGHT_NORTH},
       client::WalkError::blocked(1, 9, 0)},
      {"the third step enters a blocking tile", &grid, {0, 100, 100}, {STRAIGHT_EAST, STRAIGHT_EAST, STRAIGHT_EAST},
       client::WalkError::blocked(2, 103, 100)},
      {"only the low three bits name the step", &grid, {0, 100, 100}, {0xF8 | STRAIGHT_EAST, 0x08 | STRAIGHT_EAST},
       std::nullopt},
      {"the safe zone is walkable", &grid, {0, 100, 100}, {STRAIGHT_EAST, DIAGONAL_SOUTH_EAST}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto checked = client::check_walk_steps(c.grid, c.start, c.steps);
    if (c.error) {
      // An assertion rather than an expectation: error() must not be read from a result that
      // passed. It ends the whole test, so later cases do not run.
      ASSERT_FALSE(checked);
      EXPECT_EQ(checked.error(), *c.error) << checked.error().to_string();
    } else {
      // The streamed text is evaluated only when the expectation fails, and then the result does
      // hold an error to read.
      EXPECT_TRUE(checked) << checked.error().to_string();
    }
  }
}

TEST(CutIntoPackets, FillsEachPacketAndLeavesTheRestToTheLast) {
  const std::vector<std::uint8_t> ten(10, STRAIGHT_EAST);
  const auto packets = client::cut_into_packets(ten, 4);
  // Ten steps at four to a packet make 4 + 4 + 2. The count is asserted because the lines below
  // index into the packets.
  ASSERT_EQ(packets.size(), 3u);
  EXPECT_EQ(packets[0].size(), 4u);
  EXPECT_EQ(packets[1].size(), 4u);
  EXPECT_EQ(packets[2].size(), 2u);
  EXPECT_EQ(client::cut_into_packets(ten, 15).size(), 1u);
  // No steps give no packet at all, not one empty packet.
  EXPECT_TRUE(client::cut_into_packets({}, 4).empty());
}

TEST(RandomPause, NeverWithZeroAlwaysWithOneRarelyWithMany) {
  // A fixed seed makes the draws repeat from run to run with the same standard library, so the
  // counts below do not fail now and then.
  std::mt19937_64 random{7};
  const MillisRange range{500, 1500};
  // The second argument is a one-in-n chance of pausing, with 0 meaning no pause at all instead of
  // a division by zero.
  for (int i = 0; i < 1000; ++i) EXPECT_EQ(client::random_pause(random, 0, range), 0ms);

  for (int i = 0; i < 1000; ++i) {
    const auto pause = client::random_pause(random, 1, range);
    ASSERT_GE(pause, 500ms);
    ASSERT_LE(pause, 1500ms);
  }
  // Both ends of the range can be drawn.
  const MillisRange narrow{3, 4};
  bool saw_low = false;
  bool saw_high = false;
  // With two possible values, 200 draws would practically never miss one of them, so an end left
  // out of the range shows up here.
  for (int i = 0; i < 200; ++i) {
    const auto pause = client::random_pause(random, 1, narrow);
    saw_low = saw_low || pause == 3ms;
    saw_high = saw_high || pause == 4ms;
  }
  EXPECT_TRUE(saw_low && saw_high);

  int paused = 0;
  // At one in a million, 10'000 draws are expected to give 0.01 pauses, so a limit of 2 leaves
  // ample room. The range starts at 500 ms, so a drawn pause cannot be mistaken for none.
  for (int i = 0; i < 10'000; ++i) paused += client::random_pause(random, 1'000'000, range) > 0ms ? 1 : 0;
  EXPECT_LE(paused, 2);

  int halves = 0;
  // One in two gives about 500 of 1000, with a standard deviation near 16, so the bounds of 400
  // and 600 lie some six deviations away.
  for (int i = 0; i < 1000; ++i) halves += client::random_pause(random, 2, range) > 0ms ? 1 : 0;
  EXPECT_GT(halves, 400);
  EXPECT_LT(halves, 600);

  // The widest range still gives a pause the clock can add.
  const MillisRange widest{0, std::numeric_limits<std::uint64_t>::max()};
  for (int i = 0; i < 100; ++i) {
    const auto pause = client::random_pause(random, 1, widest);
    EXPECT_LE(pause, std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::duration::max()));
  }
}

// A standing Elf at (100, 100) of map 0 with the teleport learned and enough mana.
struct WorldFixture {
  SessionState::InWorld world;

  WorldFixture() {
    world.world = std::make_unique<world::World>("Hero", std::chrono::steady_clock::now());
    world.world->own.map = 0;
    world.world->own.x = 100;
    world.world->own.y = 100;
    world.world->learned_skills = {1, client::TELEPORT_SKILL};
    // Exactly the mana required, so the passing teleport cases also test that this limit is
    // inclusive.
    world.world->counters.mp = client::TELEPORT_MANA;
  }
  void arm_teleport() {
    world.pending.pending_teleport.arm({}, client::ReplySender<TilePos, client::TeleportError>{}, client::Timings{});
  }
  void arm_gate_move() {
    world.pending.pending_gate_move.arm(3, client::ReplySender<TilePos, client::MoveGateError>{}, client::Timings{});
  }
  void arm_pick_up(ObjectId item) {
    world.pending.pending_pick_up.arm(item, client::ReplySender<client::PickedUp, client::PickUpError>{},
                                      client::Timings{});
  }
  // The presence of a walk is what counts as walking; a default one with no steps filled in is
  // enough.
  void start_walking() { world.walk.emplace(); }
  void put_ground_item(ObjectId id, std::uint8_t map, std::uint8_t x, std::uint8_t y) {
    world::GroundItem item;
    item.id = id;
    item.map = map;
    item.x = x;
    item.y = y;
    // Stored under its own id, the same id that check_pick_up() is asked for.
    world.world->ground_items[id] = item;
  }
};

using Arrange = void (*)(WorldFixture&);
// Leaves the fixture as it was built. Arrange is a plain function pointer, so a setup written as a
// lambda must not capture anything.
void nothing(WorldFixture&) {}

TEST(CheckTeleportTarget, RefusesInItsOrder) {
  using E = client::TeleportError;
  const terrain::TerrainGrid open = grid_with({{108, 100, 0}, {100, 105, 1}, {104, 104, 2}});
  // The safe zone matters under our own feet, not under the target: standing in it refuses the
  // teleport, while landing in it is allowed.
  const terrain::TerrainGrid standing_in_safe_zone = grid_with({{100, 100, 1}});
  struct Case {
    std::string name;
    Arrange setup;
    // Null where the map has no terrain. The target then counts as not standable, but only once
    // the distance has passed: x = 103 gives NotStandable, x = 120 gives TooFar.
    const terrain::TerrainGrid* grid;
    std::uint8_t x;
    std::uint8_t y;
    std::optional<E::Kind> error;
  };
  // The reach is a circle of radius 8, so squared offsets are compared with 64. Eight tiles
  // straight give 64 and pass, (5, 6) gives 25 + 36 = 61 and passes, (6, 6) gives 72 and fails,
  // and nine straight give 81 and fail.
  const std::vector<Case> cases{
      {"eight tiles straight is in reach", nothing, &open, 108, 100, std::nullopt},
      {"eight tiles back is in reach", nothing, &open, 92, 100, std::nullopt},
      {"(6, 6) lies outside the circle", nothing, &open, 106, 106, E::TooFar},
      {"(5, 6) lies inside it", nothing, &open, 105, 106, std::nullopt},
      {"nine tiles is too far", nothing, &open, 100, 109, E::TooFar},
      {"a safe-zone target can be stood on", nothing, &open, 100, 105, std::nullopt},
      {"a blocking target", nothing, &open, 104, 104, E::NotStandable},
      {"standing in the safe zone", nothing, &standing_in_safe_zone, 103, 100, E::InSafeZone},
      {"the safe zone before the reach", nothing, &standing_in_safe_zone, 120, 100, E::InSafeZone},
      {"no grid within reach", nothing, nullptr, 103, 100, E::NotStandable},
      {"no grid beyond reach", nothing, nullptr, 120, 100, E::TooFar},
      {"dead", [](WorldFixture& f) { f.world.world->own.alive = false; }, &open, 103, 100, E::Dead},
      {"dead before not learned",
       [](WorldFixture& f) {
         f.world.world->own.alive = false;
         f.world.world->learned_skills.clear();
       },
       &open, 103, 100, E::Dead},
      {"not learned", [](WorldFixture& f) { f.world.world->learned_skills = {1, 2}; }, &open, 103, 100, E::NotLearned},
      {"29 mana", [](WorldFixture& f) { f.world.world->counters.mp = 29; }, &open, 103, 100, E::NotEnoughMp},
      {"a teleport on its way", [](WorldFixture& f) { f.arm_teleport(); }, &open, 103, 100, E::MovePending},
      {"a gate move on its way", [](WorldFixture& f) { f.arm_gate_move(); }, &open, 103, 100, E::MovePending},
      {"walking is another move", [](WorldFixture& f) { f.start_walking(); }, &open, 103, 100, E::MovePending},
      {"a move on its way before the terrain", [](WorldFixture& f) { f.start_walking(); }, nullptr, 120, 100,
       E::MovePending},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WorldFixture fixture;
    c.setup(fixture);
    const auto checked = client::check_teleport_target(fixture.world, c.grid, c.x, c.y);
    if (c.error) {
      ASSERT_FALSE(checked);
      EXPECT_EQ(checked.error(), E{*c.error}) << checked.error().to_string();
    } else {
      EXPECT_TRUE(checked) << checked.error().to_string();
    }
  }
}

TEST(CheckGateMove, RefusesInItsOrder) {
  using E = client::MoveGateError;
  struct Case {
    std::string name;
    Arrange setup;
    std::optional<E::Kind> error;
  };
  // A walk is reported ahead of a pending move. A pending teleport blocks a gate move just as
  // another gate move does, and under the same error.
  const std::vector<Case> cases{
      {"standing", nothing, std::nullopt},
      {"dead", [](WorldFixture& f) { f.world.world->own.alive = false; }, E::Dead},
      {"walking", [](WorldFixture& f) { f.start_walking(); }, E::Walking},
      {"walking before a move on its way",
       [](WorldFixture& f) {
         f.start_walking();
         f.arm_gate_move();
       },
       E::Walking},
      {"a gate move on its way", [](WorldFixture& f) { f.arm_gate_move(); }, E::GateMovePending},
      {"a teleport on its way", [](WorldFixture& f) { f.arm_teleport(); }, E::GateMovePending},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WorldFixture fixture;
    c.setup(fixture);
    const auto checked = client::check_gate_move(fixture.world);
    if (c.error) {
      ASSERT_FALSE(checked);
      EXPECT_EQ(checked.error(), E{*c.error});
    } else {
      EXPECT_TRUE(checked);
    }
  }
}

TEST(CheckPickUp, ReachesOneTileAndRefusesInItsOrder) {
  using E = client::PickUpError;
  struct Case {
    std::string name;
    Arrange setup;
    ObjectId item;
    std::optional<E::Kind> error;
  };
  // Item 4 has our very coordinates but lies on map 1, so it is refused only if the maps are
  // compared too. The lambda captures nothing, which lets it serve as an Arrange.
  const auto items = [](WorldFixture& f) {
    f.put_ground_item(1, 0, 100, 100);  // under the character
    f.put_ground_item(2, 0, 101, 101);  // one tile diagonally
    f.put_ground_item(3, 0, 102, 100);  // two tiles
    f.put_ground_item(4, 1, 100, 100);  // the same tile of another map
  };
  // The walking and dead cases put no item 1 down. They would answer NothingThere if the item were
  // looked up before the state of the character.
  const std::vector<Case> cases{
      {"under the character", items, 1, std::nullopt},
      {"one tile diagonally", items, 2, std::nullopt},
      {"two tiles away", items, 3, E::TooFar},
      {"another map", items, 4, E::TooFar},
      {"nothing there", items, 9, E::NothingThere},
      {"another pick-up on its way",
       [](WorldFixture& f) {
         f.put_ground_item(1, 0, 100, 100);
         // The slot holds item 5 while the case asks for item 1, which is within reach: one
         // pick-up at a time applies across different items.
         f.arm_pick_up(5);
       },
       1, E::PickUpPending},
      {"a pick-up on its way before nothing there", [](WorldFixture& f) { f.arm_pick_up(5); }, 9, E::PickUpPending},
      {"walking", [](WorldFixture& f) { f.start_walking(); }, 1, E::Walking},
      {"dead",
       [](WorldFixture& f) {
         f.world.world->own.alive = false;
         // Walking as well as dead, so that the case fails if walking is ever asked about first.
         f.start_walking();
       },
       1, E::Dead},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WorldFixture fixture;
    c.setup(fixture);
    const auto checked = client::check_pick_up(fixture.world, c.item);
    if (c.error) {
      ASSERT_FALSE(checked);
      EXPECT_EQ(checked.error(), E{*c.error});
    } else {
      EXPECT_TRUE(checked);
    }
  }
}

}  // namespace
}  // namespace ovrid_client::test
