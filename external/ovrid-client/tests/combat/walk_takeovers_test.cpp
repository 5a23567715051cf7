// Walks over loopback against the scripted server that a halt or a newer walk takes over: what the
// running walk still sends, the tiles they answer and walks that begin on the running path.

#include <gtest/gtest.h>

#include "walk_packets_fixture.hpp"

namespace ovrid_client::test {
namespace {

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
