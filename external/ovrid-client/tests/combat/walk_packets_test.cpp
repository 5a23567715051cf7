// Walks over loopback against the scripted server, starting in the world at (130, 130) of map 0:
// the packets with their contents and timing, the reply tile, refusals, halts, supersession and
// walks that begin on the path of a running one.

#include <gtest/gtest.h>

#include <future>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "session_support.hpp"
#include "walk_session.hpp"

namespace ovrid_client::test {
namespace {

using namespace std::chrono_literals;
using namespace script;
using client::ClientStatus;
using client::WalkError;
using region::TilePos;
using Clock = std::chrono::steady_clock;

constexpr std::uint8_t EAST = 3;   // straight, dx +1
constexpr std::uint8_t SOUTH = 5;  // straight, dy +1
constexpr std::uint8_t SOUTH_EAST = 4;  // diagonal

using WalkAnswer = std::expected<TilePos, WalkError>;

// A walk that runs on its own thread, so the test can act while it is on its way.
struct RunningWalk {
  std::future<WalkAnswer> answer;
  std::shared_ptr<Clock::time_point> answered_at = std::make_shared<Clock::time_point>();

  RunningWalk(TestClient& client, std::vector<std::uint8_t> steps, std::optional<region::Tile> from = std::nullopt) {
    answer = std::async(std::launch::async, [&client, steps = std::move(steps), from, at = answered_at] {
      auto result = client.call(client->walk(steps, from));
      *at = Clock::now();
      return result;
    });
  }
  WalkAnswer get() {
    EXPECT_EQ(answer.wait_for(WAIT_LIMIT), std::future_status::ready);
    return answer.get();
  }
};

class WalkTest : public testing::Test {
 protected:
  WalkTest() { put_test_terrain(0, flat_grid(0)); }
  ~WalkTest() override { clear_test_terrain(); }

  // Enters the world, then plays `after`, then waits until the test is done.
  void start(std::vector<Step> after, const WorldStart& where = {}, std::uint64_t packet_steps = 4,
             std::uint64_t step_ms = WALK_STEP_MS) {
    auto steps = enter_world_steps(where);
    steps.insert(steps.end(), after.begin(), after.end());
    steps.push_back(pause_until("end"));
    server.script(steps);
    auto config = walk_config(server.port(), where);
    config.packet_steps = packet_steps;
    config.step_ms = step_ms;
    config.pause_one_in = pause_one_in;
    config.pause_ms = pause_ms;
    client.emplace(config);
    ASSERT_TRUE(client->wait_status<ClientStatus::InWorld>());
  }
  testing::AssertionResult end() {
    server.resume("end");
    return server.finished();
  }
  std::optional<client::OwnCharacter> own() { return (*client)->build_snapshot()->own_character; }

  ScriptedServer server{moving_server_options()};
  std::optional<TestClient> client;
  std::uint32_t pause_one_in = 0;
  client::MillisRange pause_ms{500, 1500};
};

TEST_F(WalkTest, TenStepsGoInPacketsOfFourFourAndTwoEachWhenThePreviousHasBeenWalked) {
  Capture packets;
  start({expect(walk_packet({130, 130, {EAST, EAST, EAST, EAST}})).into(packets), reached("first"),
         expect(walk_packet({134, 130, {EAST, EAST, EAST, EAST}})).into(packets),
         expect(walk_packet({138, 130, {EAST, EAST}})).into(packets)});

  RunningWalk walk{*client, std::vector<std::uint8_t>(10, EAST)};
  ASSERT_TRUE(server.wait_reached("first"));
  // The world shows the end of the packet being walked, and the walk itself.
  const auto walking = own();
  ASSERT_TRUE(walking);
  EXPECT_TRUE(walking->walking);
  EXPECT_EQ(walking->x, 134);
  EXPECT_EQ(walking->facing, EAST);
  ASSERT_TRUE(walking->walk);
  EXPECT_EQ(walking->walk->steps.size(), 4u);
  EXPECT_EQ(walking->walk->step_ms, WALK_STEP_MS);

  const auto answer = walk.get();
  ASSERT_TRUE(answer) << answer.error().to_string();
  EXPECT_EQ(*answer, TilePos(0, 140, 130));
  ASSERT_TRUE(end());

  const auto sent = packets.all();
  ASSERT_EQ(sent.size(), 3u);
  // Four straight steps of 50 ms each between packets, and the last two before the answer.
  const long first_gap = millis_between(sent[0].at, sent[1].at);
  const long second_gap = millis_between(sent[1].at, sent[2].at);
  const long to_answer = millis_between(sent[2].at, *walk.answered_at);
  // The upper limits only rule out a pause (500 ms at least); a loaded machine may lag a little.
  EXPECT_GE(first_gap, 190);
  EXPECT_LT(first_gap, 450);
  EXPECT_GE(second_gap, 190);
  EXPECT_LT(second_gap, 450);
  EXPECT_GE(to_answer, 90);
  EXPECT_LT(to_answer, 350);
  const auto stood = own();
  ASSERT_TRUE(stood);
  EXPECT_FALSE(stood->walking);
  EXPECT_FALSE(stood->walk);
}

TEST_F(WalkTest, DiagonalStepsTakeLongerAndEveryPacketGoesOutWithoutAPause) {
  Capture packets;
  start({expect(walk_packet({130, 130, {SOUTH_EAST, SOUTH_EAST}})).into(packets),
         expect(walk_packet({132, 132, {SOUTH_EAST}})).into(packets)},
        {}, 2);
  RunningWalk walk{*client, {SOUTH_EAST, SOUTH_EAST, SOUTH_EAST}};
  const auto answer = walk.get();
  ASSERT_TRUE(answer) << answer.error().to_string();
  EXPECT_EQ(*answer, TilePos(0, 133, 133));
  ASSERT_TRUE(end());
  const auto sent = packets.all();
  ASSERT_EQ(sent.size(), 2u);
  const long gap = millis_between(sent[0].at, sent[1].at);
  EXPECT_GE(gap, 135);  // 2 × 70 ms, where straight steps would take 100
  EXPECT_LT(gap, 400);
}

TEST_F(WalkTest, APauseFollowsEveryPacketAndAHaltDropsTheLastOne) {
  pause_one_in = 1;
  pause_ms = {300, 300};
  Capture packets;
  start({expect(walk_packet({130, 130, {EAST, EAST, EAST, EAST}})).into(packets),
         expect(walk_packet({134, 130, {EAST, EAST}})).into(packets),
         expect(walk_packet({136, 130, {EAST, EAST, EAST, EAST}})).into(packets),
         expect(walk_packet({140, 130, {EAST, EAST}})).into(packets), reached("last")});

  RunningWalk paused{*client, std::vector<std::uint8_t>(6, EAST)};
  ASSERT_TRUE(paused.get());
  RunningWalk halted{*client, std::vector<std::uint8_t>(6, EAST)};
  ASSERT_TRUE(server.wait_reached("last"));
  ASSERT_TRUE(client->call((*client)->halt()));
  const auto answer = halted.get();
  ASSERT_TRUE(answer) << answer.error().to_string();
  EXPECT_EQ(*answer, TilePos(0, 142, 130));
  ASSERT_TRUE(end());

  const auto sent = packets.all();
  ASSERT_EQ(sent.size(), 4u);
  // 200 ms of steps and 300 ms of pause; after the last packet 100 ms and the pause again.
  const long gap = millis_between(sent[0].at, sent[1].at);
  EXPECT_GE(gap, 480);
  EXPECT_LT(gap, 700);
  const long paused_end = millis_between(sent[1].at, *paused.answered_at);
  EXPECT_GE(paused_end, 380);
  EXPECT_LT(paused_end, 600);
  // The halt takes the pause back: the walk ends with its last step, not 300 ms later.
  const long halted_end = millis_between(sent[3].at, *halted.answered_at);
  EXPECT_GE(halted_end, 90);
  EXPECT_LT(halted_end, 350);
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
    TestClient refused{walk_config(one.port(), c.where)};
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

TEST_F(WalkTest, AHaltWhilePacketsRemainWalksOutTheSentOneAndHoldsInPlace) {
  Capture first;
  start({expect(walk_packet({130, 130, {EAST, EAST, EAST, EAST}})).into(first), reached("first")});
  RunningWalk walk{*client, std::vector<std::uint8_t>(10, EAST)};
  ASSERT_TRUE(server.wait_reached("first"));

  const auto halted = client->call((*client)->halt());
  const auto halted_at = Clock::now();
  ASSERT_TRUE(halted);
  const auto answer = walk.get();
  ASSERT_FALSE(answer);
  EXPECT_EQ(answer.error(), WalkError{WalkError::HeldInPlace});
  // The halt waits for the packet already sent: four steps of 50 ms.
  EXPECT_GE(millis_between(first.last().at, halted_at), 180);
  EXPECT_LE(*walk.answered_at, halted_at + 100ms);
  ASSERT_TRUE(end());
  EXPECT_EQ(walk_packets_received(server).size(), 1u);
  EXPECT_EQ(own()->x, 134);
  EXPECT_FALSE(own()->walking);
}

TEST_F(WalkTest, AHaltDuringTheLastPacketAnswersTheTileThenTheHaltAndRefusesWalksMeanwhile) {
  start({expect(walk_packet({130, 130, {EAST, EAST, EAST, EAST}})),
         expect(walk_packet({134, 130, {EAST, EAST}})), reached("last")});
  RunningWalk walk{*client, std::vector<std::uint8_t>(6, EAST)};
  ASSERT_TRUE(server.wait_reached("last"));

  auto halt = std::async(std::launch::async, [this] {
    auto guard = client->call((*client)->halt());
    return std::pair{guard.has_value(), Clock::now()};
  });
  // The halt is on its way for the rest of the 100 ms packet; a walk meanwhile is held.
  std::this_thread::sleep_for(20ms);
  const auto meanwhile = client->call((*client)->walk({SOUTH}));
  ASSERT_FALSE(meanwhile);
  EXPECT_EQ(meanwhile.error(), WalkError{WalkError::HeldInPlace});

  const auto answer = walk.get();
  ASSERT_TRUE(answer) << answer.error().to_string();
  EXPECT_EQ(*answer, TilePos(0, 136, 130));
  const auto [halted, halted_at] = halt.get();
  EXPECT_TRUE(halted);
  EXPECT_LE(*walk.answered_at, halted_at + 100ms);
  ASSERT_TRUE(end());
  EXPECT_EQ(walk_packets_received(server).size(), 2u);
}

TEST_F(WalkTest, AHaltWithoutAWalkIsAnsweredAtOnce) {
  start({});
  const auto before = Clock::now();
  ASSERT_TRUE(client->call((*client)->halt()));
  EXPECT_LT(millis_between(before, Clock::now()), 200);
  ASSERT_TRUE(end());
}

TEST_F(WalkTest, ANewerWalkSupersedesAndStartsAtTheEndOfThePacketBeingWalked) {
  start({expect(walk_packet({130, 130, {EAST, EAST, EAST, EAST}})), reached("first"),
         expect(walk_packet({134, 130, {SOUTH, SOUTH}}))});
  RunningWalk older{*client, std::vector<std::uint8_t>(10, EAST)};
  ASSERT_TRUE(server.wait_reached("first"));
  const auto newer = client->call((*client)->walk({SOUTH, SOUTH}));
  const auto superseded = older.get();
  ASSERT_FALSE(superseded);
  EXPECT_EQ(superseded.error(), WalkError{WalkError::Superseded});
  ASSERT_TRUE(newer) << newer.error().to_string();
  EXPECT_EQ(*newer, TilePos(0, 134, 132));
  ASSERT_TRUE(end());
  EXPECT_EQ(walk_packets_received(server).size(), 2u);
}

TEST_F(WalkTest, ARefusedWalkLeavesTheRunningOneAlone) {
  start({expect(walk_packet({130, 130, {EAST, EAST, EAST, EAST}})), reached("first"),
         expect(walk_packet({134, 130, {EAST}}))});
  RunningWalk running{*client, std::vector<std::uint8_t>(5, EAST)};
  ASSERT_TRUE(server.wait_reached("first"));
  const auto refused = client->call((*client)->walk({EAST}, region::Tile{100, 100}));
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error(), WalkError::interrupted(WalkError::Interruption::Relocated));
  const auto answer = running.get();
  ASSERT_TRUE(answer) << answer.error().to_string();
  EXPECT_EQ(*answer, TilePos(0, 135, 130));
  ASSERT_TRUE(end());
}

// With 400 ms steps, the second step of the first packet enters (132, 130) from 400 to 800 ms;
// the later walks come in the middle of it, at 600 ms.
constexpr std::uint64_t SLOW_STEP_MS = 400;
constexpr auto IN_SECOND_STEP = std::chrono::milliseconds(600);

TEST_F(WalkTest, AWalkFromTheTileBeingEnteredTakesOverTheStepInProgress) {
  Capture first;
  Capture taken_over;
  start({expect(walk_packet({130, 130, {EAST, EAST, EAST, EAST}})).into(first), reached("first"),
         expect(walk_packet({131, 130, {EAST, SOUTH}})).into(taken_over)},
        {}, 4, SLOW_STEP_MS);
  RunningWalk older{*client, std::vector<std::uint8_t>(4, EAST)};
  ASSERT_TRUE(server.wait_reached("first"));
  std::this_thread::sleep_until(first.last().at + IN_SECOND_STEP);

  RunningWalk newer{*client, {SOUTH}, region::Tile{132, 130}};
  const auto answer = newer.get();
  ASSERT_TRUE(answer) << answer.error().to_string();
  EXPECT_EQ(*answer, TilePos(0, 132, 131));
  EXPECT_EQ(older.get().error(), WalkError{WalkError::Superseded});
  // The taken-over step ends when the old one would have (800 ms), then one more step; without
  // the carry it would end at 1,400 ms.
  const long answered = millis_between(first.last().at, *newer.answered_at);
  EXPECT_GE(answered, 1180);
  EXPECT_LT(answered, 1350);
  ASSERT_TRUE(end());
}

TEST_F(WalkTest, AWalkFromAnotherTileOfTheRunningPathStartsThereWithoutCarry) {
  Capture first;
  Capture restarted;
  start({expect(walk_packet({130, 130, {EAST, EAST, EAST, EAST}})).into(first), reached("first"),
         expect(walk_packet({131, 130, {SOUTH}})).into(restarted)},
        {}, 4, SLOW_STEP_MS);
  RunningWalk older{*client, std::vector<std::uint8_t>(4, EAST)};
  ASSERT_TRUE(server.wait_reached("first"));
  std::this_thread::sleep_until(first.last().at + IN_SECOND_STEP);

  // (131, 130) lies behind the step in progress, on the path.
  RunningWalk newer{*client, {SOUTH}, region::Tile{131, 130}};
  const auto answer = newer.get();
  ASSERT_TRUE(answer) << answer.error().to_string();
  EXPECT_EQ(*answer, TilePos(0, 131, 131));
  const long step = millis_between(restarted.last().at, *newer.answered_at);
  EXPECT_GE(step, 380);
  EXPECT_LT(step, 600);
  ASSERT_TRUE(end());
}

TEST_F(WalkTest, StandingStillOnTheTileBeingEnteredWalksOnlyTheStepInProgress) {
  Capture first;
  start({expect(walk_packet({130, 130, {EAST, EAST, EAST, EAST}})).into(first), reached("first"),
         expect(walk_packet({131, 130, {EAST}}))},
        {}, 4, SLOW_STEP_MS);
  RunningWalk older{*client, std::vector<std::uint8_t>(4, EAST)};
  ASSERT_TRUE(server.wait_reached("first"));
  std::this_thread::sleep_until(first.last().at + IN_SECOND_STEP);

  RunningWalk newer{*client, {}, region::Tile{132, 130}};
  const auto answer = newer.get();
  ASSERT_TRUE(answer) << answer.error().to_string();
  EXPECT_EQ(*answer, TilePos(0, 132, 130));
  // The step in progress ends at 800 ms; walked again from the start it would end at 1,000.
  const long answered = millis_between(first.last().at, *newer.answered_at);
  EXPECT_GE(answered, 780);
  EXPECT_LT(answered, 950);
  ASSERT_TRUE(end());
}

}  // namespace
}  // namespace ovrid_client::test
