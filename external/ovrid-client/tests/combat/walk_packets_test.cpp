// Walks over loopback against the scripted server, starting in the world at (130, 130) of map 0:
// the packets with their contents and timing, the reply tile, refusals, halts, supersession and
// walks that begin on the path of a running one. The client runs on a manual clock: each test
// moves the time itself and looks at what the session did by then.

#include <gtest/gtest.h>

#include "walk_packets_fixture.hpp"

namespace ovrid_client::test {
namespace {

TEST_F(WalkTest, TenStepsGoInPacketsOfFourFourAndTwoEachWhenThePreviousHasBeenWalked) {
  start({expect(walk_packet({130, 130, {EAST, EAST, EAST, EAST}})), reached("first"),
         expect(walk_packet({134, 130, {EAST, EAST, EAST, EAST}})), expect(walk_packet({138, 130, {EAST, EAST}}))});

  auto answer = walk(std::vector<std::uint8_t>(10, EAST));
  ASSERT_TRUE(server.wait_reached("first"));
  const auto t0 = clock->now();
  // The world shows the end of the packet being walked, and the walk itself.
  const auto walking = own();
  ASSERT_TRUE(walking);
  EXPECT_TRUE(walking->walking);
  EXPECT_EQ(walking->x, 134);
  EXPECT_EQ(walking->facing, proto::msg::Facing::East);
  ASSERT_TRUE(walking->walk);
  EXPECT_EQ(walking->walk->steps.size(), 4u);
  EXPECT_EQ(walking->walk->step_ms, WALK_STEP_MS);

  // Four straight steps of 50 ms each between packets, and the last two before the answer.
  ASSERT_TRUE(at(t0, 199ms));
  EXPECT_EQ(walk_packets_received(server).size(), 1u);
  ASSERT_TRUE(at(t0, 200ms));
  ASSERT_TRUE(packets_reach(2));
  ASSERT_TRUE(at(t0, 399ms));
  EXPECT_EQ(walk_packets_received(server).size(), 2u);
  ASSERT_TRUE(at(t0, 400ms));
  ASSERT_TRUE(packets_reach(3));
  ASSERT_TRUE(at(t0, 499ms));
  EXPECT_FALSE(is_ready(answer));
  ASSERT_TRUE(at(t0, 500ms));
  const auto answered = answer.get();
  ASSERT_TRUE(answered) << answered.error().to_string();
  EXPECT_EQ(*answered, TilePos(0, 140, 130));
  ASSERT_TRUE(end());
  EXPECT_EQ(walk_packets_received(server).size(), 3u);
  const auto stood = own();
  ASSERT_TRUE(stood);
  EXPECT_FALSE(stood->walking);
  EXPECT_FALSE(stood->walk);
}

TEST_F(WalkTest, DiagonalStepsTakeLongerAndEveryPacketGoesOutWithoutAPause) {
  start({expect(walk_packet({130, 130, {SOUTH_EAST, SOUTH_EAST}})), reached("first"),
         expect(walk_packet({132, 132, {SOUTH_EAST}}))},
        {}, 2);
  auto answer = walk({SOUTH_EAST, SOUTH_EAST, SOUTH_EAST});
  ASSERT_TRUE(server.wait_reached("first"));
  const auto t0 = clock->now();
  // 2 × 70 ms, where straight steps would take 100.
  ASSERT_TRUE(at(t0, 139ms));
  EXPECT_EQ(walk_packets_received(server).size(), 1u);
  ASSERT_TRUE(at(t0, 140ms));
  ASSERT_TRUE(packets_reach(2));
  ASSERT_TRUE(at(t0, 210ms));
  const auto answered = answer.get();
  ASSERT_TRUE(answered) << answered.error().to_string();
  EXPECT_EQ(*answered, TilePos(0, 133, 133));
  ASSERT_TRUE(end());
  EXPECT_EQ(walk_packets_received(server).size(), 2u);
}

TEST_F(WalkTest, APauseFollowsEveryPacketAndAHaltDropsTheLastOne) {
  pause_one_in = 1;
  pause_ms = {300, 300};
  start({expect(walk_packet({130, 130, {EAST, EAST, EAST, EAST}})), reached("first"),
         expect(walk_packet({134, 130, {EAST, EAST}})), expect(walk_packet({136, 130, {EAST, EAST, EAST, EAST}})),
         reached("third"), expect(walk_packet({140, 130, {EAST, EAST}})), reached("last")});

  auto paused = walk(std::vector<std::uint8_t>(6, EAST));
  ASSERT_TRUE(server.wait_reached("first"));
  const auto t0 = clock->now();
  // 200 ms of steps and 300 ms of pause; after the last packet 100 ms and the pause again.
  ASSERT_TRUE(at(t0, 499ms));
  EXPECT_EQ(walk_packets_received(server).size(), 1u);
  ASSERT_TRUE(at(t0, 500ms));
  ASSERT_TRUE(packets_reach(2));
  ASSERT_TRUE(at(t0, 899ms));
  EXPECT_FALSE(is_ready(paused));
  ASSERT_TRUE(at(t0, 900ms));
  ASSERT_TRUE(paused.get());

  auto halted = walk(std::vector<std::uint8_t>(6, EAST));
  ASSERT_TRUE(server.wait_reached("third"));
  const auto t1 = clock->now();
  ASSERT_TRUE(at(t1, 500ms));
  ASSERT_TRUE(server.wait_reached("last"));
  auto halt = client->start((*client)->halt());
  // The halt takes the pause back: the walk ends with its last step, not 300 ms later.
  ASSERT_TRUE(at(t1, 599ms));
  EXPECT_FALSE(is_ready(halted));
  ASSERT_TRUE(at(t1, 600ms));
  const auto answer = halted.get();
  ASSERT_TRUE(answer) << answer.error().to_string();
  EXPECT_EQ(*answer, TilePos(0, 142, 130));
  EXPECT_TRUE(halt.get());
  ASSERT_TRUE(end());
  EXPECT_EQ(walk_packets_received(server).size(), 4u);
}

TEST_F(WalkTest, RefusalsAnswerAtOnceAndSendNothing) {
  struct Case {
    std::string name;
    WorldStart where;
    std::optional<terrain::TerrainGrid> grid;
    std::vector<std::uint8_t> steps;
    std::optional<region::Tile> from;
    WalkError error;
  };
  WorldStart at_west_edge;
  at_west_edge.spot = {.map = 0, .x = 0, .y = 5, .direction = 1};
  terrain::TerrainGrid wall = flat_grid(0);
  wall.cells[region::cell_index(133, 130)] = 4;
  const std::vector<Case> cases{
      {"the grid edge keeps the unmoved tile", at_west_edge, flat_grid(0), {7}, std::nullopt,
       WalkError::blocked(0, 0, 5)},
      {"the third step is blocked", {}, wall, {EAST, EAST, EAST, EAST}, std::nullopt, WalkError::blocked(2, 133, 130)},
      {"no terrain", {}, std::nullopt, {EAST}, std::nullopt, WalkError::no_terrain(0)},
      {"no steps", {}, flat_grid(0), {}, std::nullopt, WalkError{WalkError::NoSteps}},
      {"a start we do not stand on comes before no steps", {}, flat_grid(0), {}, region::Tile{131, 130},
       WalkError::interrupted(WalkError::Interruption::Relocated)},
      {"a start we do not stand on", {}, flat_grid(0), {EAST}, region::Tile{128, 130},
       WalkError::interrupted(WalkError::Interruption::Relocated)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    clear_test_terrain();
    if (c.grid) put_test_terrain(0, *c.grid);
    ScriptedServer one{moving_server_options()};
    auto steps = enter_world_steps(c.where);
    steps.push_back(pause_until("end"));
    one.script(steps);
    TestClient refused{walk_config(one.port(), c.where), test_timings(), std::make_shared<ManualClock>()};
    ASSERT_TRUE(refused.wait_status<ClientStatus::InWorld>());
    const auto answer = refused.call(refused->walk(c.steps, c.from));
    ASSERT_FALSE(answer);
    EXPECT_EQ(answer.error(), c.error) << answer.error().to_string();
    one.resume("end");
    EXPECT_TRUE(one.finished());
    EXPECT_TRUE(walk_packets_received(one).empty());
    EXPECT_FALSE(refused->build_snapshot()->own_character->walking);
  }
}

TEST_F(WalkTest, StandingStillOnTheOwnTileAnswersAtOnce) {
  start({});
  const auto answer = client->call((*client)->walk({}, region::Tile{130, 130}));
  ASSERT_TRUE(answer) << answer.error().to_string();
  EXPECT_EQ(*answer, TilePos(0, 130, 130));
  ASSERT_TRUE(end());
  EXPECT_TRUE(walk_packets_received(server).empty());
}

}  // namespace
}  // namespace ovrid_client::test
