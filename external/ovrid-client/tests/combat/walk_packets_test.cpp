// Walks over loopback against the scripted server, starting in the world at (130, 130) of map 0:
// the packets with their contents and timing, the reply tile, refusals, halts, supersession and
// walks that begin on the path of a running one. The client runs on a manual clock: each test
// moves the time itself and looks at what the session did by then.

#include <gtest/gtest.h>

#include <future>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "manual_clock.hpp"
#include "session_support.hpp"
#include "walk_session.hpp"

namespace ovrid_client::test {
namespace {

using namespace std::chrono_literals;
using namespace script;
using client::ClientStatus;
using client::WalkError;
using region::TilePos;

constexpr std::uint8_t EAST = 3;   // straight, dx +1
constexpr std::uint8_t SOUTH = 5;  // straight, dy +1
constexpr std::uint8_t SOUTH_EAST = 4;  // diagonal

using WalkAnswer = std::expected<TilePos, WalkError>;

template <class T>
bool is_ready(const std::future<T>& future) {
  return future.wait_for(0s) == std::future_status::ready;
}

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
    client.emplace(config, test_timings(), clock);
    ASSERT_TRUE(client->wait_status<ClientStatus::InWorld>());
  }
  testing::AssertionResult end() {
    server.resume("end");
    return server.finished();
  }
  std::optional<client::OwnCharacter> own() { return (*client)->build_snapshot()->own_character; }
  std::future<WalkAnswer> walk(std::vector<std::uint8_t> steps, std::optional<region::Tile> from = std::nullopt) {
    return client->start((*client)->walk(std::move(steps), from));
  }
  // Moves the clock to `offset` after `from` and waits for the session to be done with it.
  testing::AssertionResult at(client::ClientClock::time_point from, std::chrono::milliseconds offset) {
    if (clock->advance_to(from + offset)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the session did not settle at " << offset.count() << " ms";
  }
  // Waits until the server has received `count` walk packets in all.
  testing::AssertionResult packets_reach(std::size_t count) {
    const auto until = std::chrono::steady_clock::now() + WAIT_LIMIT;
    while (walk_packets_received(server).size() < count) {
      if (std::chrono::steady_clock::now() >= until) {
        return testing::AssertionFailure() << walk_packets_received(server).size() << " walk packets, not " << count;
      }
      std::this_thread::sleep_for(1ms);
    }
    return testing::AssertionSuccess();
  }

  std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
  ScriptedServer server{moving_server_options()};
  std::optional<TestClient> client;
  std::uint32_t pause_one_in = 0;
  client::MillisRange pause_ms{500, 1500};
};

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

TEST_F(WalkTest, AHaltWhilePacketsRemainWalksOutTheSentOneAndHoldsInPlace) {
  start({expect(walk_packet({130, 130, {EAST, EAST, EAST, EAST}})), reached("first")});
  auto answer = walk(std::vector<std::uint8_t>(10, EAST));
  ASSERT_TRUE(server.wait_reached("first"));
  const auto t0 = clock->now();

  // The halt waits for the packet already sent: four steps of 50 ms.
  auto halted = client->start((*client)->halt());
  ASSERT_TRUE(at(t0, 199ms));
  EXPECT_FALSE(is_ready(halted));
  EXPECT_FALSE(is_ready(answer));
  ASSERT_TRUE(at(t0, 200ms));
  EXPECT_TRUE(halted.get());
  const auto ended = answer.get();
  ASSERT_FALSE(ended);
  EXPECT_EQ(ended.error(), WalkError{WalkError::HeldInPlace});
  ASSERT_TRUE(end());
  EXPECT_EQ(walk_packets_received(server).size(), 1u);
  EXPECT_EQ(own()->x, 134);
  EXPECT_FALSE(own()->walking);
}

TEST_F(WalkTest, AHaltDuringTheLastPacketAnswersTheTileThenTheHaltAndRefusesWalksMeanwhile) {
  start({expect(walk_packet({130, 130, {EAST, EAST, EAST, EAST}})), reached("first"),
         expect(walk_packet({134, 130, {EAST, EAST}})), reached("last")});
  auto answer = walk(std::vector<std::uint8_t>(6, EAST));
  ASSERT_TRUE(server.wait_reached("first"));
  const auto t0 = clock->now();
  ASSERT_TRUE(at(t0, 200ms));
  ASSERT_TRUE(server.wait_reached("last"));

  // The halt is on its way for the rest of the 100 ms packet; a walk meanwhile is held.
  auto halt = client->start((*client)->halt());
  const auto meanwhile = client->call((*client)->walk({SOUTH}));
  ASSERT_FALSE(meanwhile);
  EXPECT_EQ(meanwhile.error(), WalkError{WalkError::HeldInPlace});

  ASSERT_TRUE(at(t0, 299ms));
  EXPECT_FALSE(is_ready(answer));
  EXPECT_FALSE(is_ready(halt));
  ASSERT_TRUE(at(t0, 300ms));
  const auto answered = answer.get();
  ASSERT_TRUE(answered) << answered.error().to_string();
  EXPECT_EQ(*answered, TilePos(0, 136, 130));
  EXPECT_TRUE(halt.get());
  ASSERT_TRUE(end());
  EXPECT_EQ(walk_packets_received(server).size(), 2u);
}

TEST_F(WalkTest, AHaltWithoutAWalkIsAnsweredAtOnce) {
  start({});
  // The clock stands still: an answer that had to wait for anything would not come.
  ASSERT_TRUE(client->call((*client)->halt()));
  ASSERT_TRUE(end());
}

TEST_F(WalkTest, ANewerWalkSupersedesAndStartsAtTheEndOfThePacketBeingWalked) {
  start({expect(walk_packet({130, 130, {EAST, EAST, EAST, EAST}})), reached("first"),
         expect(walk_packet({134, 130, {SOUTH, SOUTH}}))});
  auto older = walk(std::vector<std::uint8_t>(10, EAST));
  ASSERT_TRUE(server.wait_reached("first"));
  auto newer = walk({SOUTH, SOUTH});
  ASSERT_TRUE(packets_reach(2));
  ASSERT_TRUE(clock->advance(1s));
  const auto superseded = older.get();
  ASSERT_FALSE(superseded);
  EXPECT_EQ(superseded.error(), WalkError{WalkError::Superseded});
  const auto answered = newer.get();
  ASSERT_TRUE(answered) << answered.error().to_string();
  EXPECT_EQ(*answered, TilePos(0, 134, 132));
  ASSERT_TRUE(end());
  EXPECT_EQ(walk_packets_received(server).size(), 2u);
}

TEST_F(WalkTest, ARefusedWalkLeavesTheRunningOneAlone) {
  start({expect(walk_packet({130, 130, {EAST, EAST, EAST, EAST}})), reached("first"),
         expect(walk_packet({134, 130, {EAST}}))});
  auto running = walk(std::vector<std::uint8_t>(5, EAST));
  ASSERT_TRUE(server.wait_reached("first"));
  const auto refused = client->call((*client)->walk({EAST}, region::Tile{100, 100}));
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error(), WalkError::interrupted(WalkError::Interruption::Relocated));
  ASSERT_TRUE(clock->advance(1s));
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
  start({expect(walk_packet({130, 130, {EAST, EAST, EAST, EAST}})), reached("first"),
         expect(walk_packet({131, 130, {EAST, SOUTH}}))},
        {}, 4, SLOW_STEP_MS);
  auto older = walk(std::vector<std::uint8_t>(4, EAST));
  ASSERT_TRUE(server.wait_reached("first"));
  const auto t0 = clock->now();
  ASSERT_TRUE(at(t0, IN_SECOND_STEP));

  auto newer = walk({SOUTH}, region::Tile{132, 130});
  ASSERT_TRUE(packets_reach(2));
  // The taken-over step ends when the old one would have (800 ms), then one more step; without
  // the carry it would end at 1,400 ms.
  ASSERT_TRUE(at(t0, 1199ms));
  EXPECT_FALSE(is_ready(newer));
  ASSERT_TRUE(at(t0, 1200ms));
  const auto answer = newer.get();
  ASSERT_TRUE(answer) << answer.error().to_string();
  EXPECT_EQ(*answer, TilePos(0, 132, 131));
  EXPECT_EQ(older.get().error(), WalkError{WalkError::Superseded});
  ASSERT_TRUE(end());
}

TEST_F(WalkTest, AWalkFromAnotherTileOfTheRunningPathStartsThereWithoutCarry) {
  start({expect(walk_packet({130, 130, {EAST, EAST, EAST, EAST}})), reached("first"),
         expect(walk_packet({131, 130, {SOUTH}}))},
        {}, 4, SLOW_STEP_MS);
  auto older = walk(std::vector<std::uint8_t>(4, EAST));
  ASSERT_TRUE(server.wait_reached("first"));
  const auto t0 = clock->now();
  ASSERT_TRUE(at(t0, IN_SECOND_STEP));

  // (131, 130) lies behind the step in progress, on the path.
  auto newer = walk({SOUTH}, region::Tile{131, 130});
  ASSERT_TRUE(packets_reach(2));
  const auto restarted = clock->now();
  ASSERT_TRUE(at(restarted, 399ms));
  EXPECT_FALSE(is_ready(newer));
  ASSERT_TRUE(at(restarted, 400ms));
  const auto answer = newer.get();
  ASSERT_TRUE(answer) << answer.error().to_string();
  EXPECT_EQ(*answer, TilePos(0, 131, 131));
  ASSERT_TRUE(end());
}

TEST_F(WalkTest, StandingStillOnTheTileBeingEnteredWalksOnlyTheStepInProgress) {
  start({expect(walk_packet({130, 130, {EAST, EAST, EAST, EAST}})), reached("first"),
         expect(walk_packet({131, 130, {EAST}}))},
        {}, 4, SLOW_STEP_MS);
  auto older = walk(std::vector<std::uint8_t>(4, EAST));
  ASSERT_TRUE(server.wait_reached("first"));
  const auto t0 = clock->now();
  ASSERT_TRUE(at(t0, IN_SECOND_STEP));

  auto newer = walk({}, region::Tile{132, 130});
  ASSERT_TRUE(packets_reach(2));
  // The step in progress ends at 800 ms; walked again from the start it would end at 1,000.
  ASSERT_TRUE(at(t0, 799ms));
  EXPECT_FALSE(is_ready(newer));
  ASSERT_TRUE(at(t0, 800ms));
  const auto answer = newer.get();
  ASSERT_TRUE(answer) << answer.error().to_string();
  EXPECT_EQ(*answer, TilePos(0, 132, 130));
  ASSERT_TRUE(end());
}

}  // namespace
}  // namespace ovrid_client::test
