// Teleport, gate moves and pick-ups over loopback, starting in the world at (130, 130) of map 0:
// the requests they send, their completion by the server's answers, their time-outs, and how
// they and walks refuse one another while one is on its way.

#include <gtest/gtest.h>

#include <future>
#include <optional>
#include <vector>

#include "manual_clock.hpp"
#include "session_support.hpp"
#include "walk_messages.hpp"
#include "walk_session.hpp"

namespace ovrid_client::test {
namespace {

using namespace std::chrono_literals;
using namespace script;
using namespace script::moves;
using client::ClientStatus;
using client::MoveGateError;
using client::PickUpError;
using client::TeleportError;
using client::WalkError;
using region::TilePos;

// Scripts a server that stops at named points, so a test can make a second call while the first is
// still unanswered. The fixture enters the world and appends the test's own steps, waits where the
// client must have read a frame first, and at the end releases the script and asks whether it was
// played in full. Time stands on a manual clock, so a pending call ends either by the server's
// relocation or by the test moving the clock past its time. Calls that are refused locally have no
// step in the script.
constexpr std::uint8_t EAST = 3;
// Must hold the teleport skill, or teleport() is refused as NotLearned before anything is sent.
const std::vector<std::uint8_t> TELEPORT_LEARNED{1, 6};

class MovesTest : public testing::Test {
 protected:
  // Walks and teleports are checked against the terrain of map 0, so an open grid is in place
  // before the client starts. The destructor removes it even when a failed assertion ends the test
  // early.
  MovesTest() { put_test_terrain(0, flat_grid(0)); }
  ~MovesTest() override { clear_test_terrain(); }

  // Enters the world, then plays `after`, then waits until the test is done.
  void start(std::vector<Step> after) {
    auto steps = enter_world_steps();
    steps.insert(steps.end(), after.begin(), after.end());
    steps.push_back(pause_until("end"));
    server.script(steps);
    client.emplace(walk_config(server.port()), test_timings(), clock);
    ASSERT_TRUE(client->wait_status<ClientStatus::InWorld>());
  }
  // Waits until the script passed `mark` and the client has read what came before: the script
  // follows the mark with sync_point(mark).
  void settle(const char* mark) {
    ASSERT_TRUE(server.wait_reached(mark));
    // The mark tells only how far the server has got. Without this second wait a teleport could be
    // checked before the skill list has arrived, and be refused for the wrong reason.
    ASSERT_TRUE(client->wait_notice(std::string{"sync "} + mark));
  }
  testing::AssertionResult end() {
    // The script is held at this step, so it has to be released before it can finish.
    server.resume("end");
    return server.finished();
  }
  // A call nothing answers: it ends as the test clock passes its time.
  template <class T>
  T after_silence(asio::awaitable<T> request) {
    // start() hands back a future, so the call is under way while the clock is moved. Waiting with
    // call() would not end, as the clock stands still until the test moves it.
    return answer_after_silence(*clock, client->start(std::move(request)));
  }

  // Stands still but where a time-out or a walk's steps must pass.
  std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
  ScriptedServer server{moving_server_options()};
  // Empty until start() has given the server its script, so nothing may be called through it
  // before that. As the last member it is destroyed first, ahead of the server and the clock it
  // uses.
  std::optional<TestClient> client;
};

TEST_F(MovesTest, AGateMoveIsSentAndTimesOutWithoutARelocation) {
  start({expect(gate_move_request(5))});
  const auto answer = after_silence((*client)->move_gate(5));
  ASSERT_FALSE(answer);
  EXPECT_EQ(answer.error(), MoveGateError{MoveGateError::NotMoved});
  ASSERT_TRUE(end());
}

TEST_F(MovesTest, AGateMoveCompletesWithTheRelocationAndRefusesMovesMeanwhile) {
  // The relocation carries the gate's number, 5. One with 0 would be a teleport's answer and leave
  // the gate move waiting.
  start({expect(gate_move_request(5)), reached("sent"), pause_until("relocate"), send(relocated(5, 2, 40, 50))});
  auto gate = client->start((*client)->move_gate(5));
  // The slot is armed before the request is written.
  ASSERT_TRUE(server.wait_reached("sent"));
  // Another gate number, to show that one slot serves all gates: the request for gate 6 is refused
  // although only gate 5 is pending.
  const auto second = client->call((*client)->move_gate(6));
  ASSERT_FALSE(second);
  EXPECT_EQ(second.error(), MoveGateError{MoveGateError::GateMovePending});
  server.resume("relocate");

  const auto answer = gate.get();
  ASSERT_TRUE(answer) << answer.error().to_string();
  EXPECT_EQ(*answer, TilePos(2, 40, 50));
  ASSERT_TRUE(end());
}

TEST_F(MovesTest, WhileWalkingAGateMoveAndAPickUpAreRefusedAsWalking) {
  start({expect(walk_packet()), reached("walking")});
  // With the clock still, these eight steps stay under way through both refusals, until
  // answer_after_silence() lets time pass.
  auto walk = client->start((*client)->walk(std::vector<std::uint8_t>(8, EAST)));
  ASSERT_TRUE(server.wait_reached("walking"));
  const auto gate = client->call((*client)->move_gate(5));
  ASSERT_FALSE(gate);
  EXPECT_EQ(gate.error(), MoveGateError{MoveGateError::Walking});
  // No item 7 lies on the ground, so this answer also shows that walking is checked before the
  // item is looked up.
  const auto pick_up = client->call((*client)->pick_up(7));
  ASSERT_FALSE(pick_up);
  EXPECT_EQ(pick_up.error(), PickUpError{PickUpError::Walking});
  // Released by hand instead of through end(), because the walk still has to be answered before
  // the script's result is asked for.
  server.resume("end");
  EXPECT_TRUE(answer_after_silence(*clock, std::move(walk)));
  EXPECT_TRUE(server.finished());
}

TEST_F(MovesTest, ATeleportWithoutTheSkillIsRefusedUnsent) {
  start({});
  // Four tiles from (130, 130) on open ground, so the missing skill is what stands in the way.
  const auto answer = client->call((*client)->teleport(134, 130));
  ASSERT_FALSE(answer);
  EXPECT_EQ(answer.error(), TeleportError{TeleportError::NotLearned});
  const auto nothing = client->call((*client)->pick_up(7));
  ASSERT_FALSE(nothing);
  EXPECT_EQ(nothing.error(), PickUpError{PickUpError::NothingThere});
  ASSERT_TRUE(end());
}

TEST_F(MovesTest, ATeleportCompletesWithTheRelocationAndHoldsOffWalksAndMovesMeanwhile) {
  start({send(skill_list(TELEPORT_LEARNED)), reached("learned"), sync_point("learned"), expect(teleport_request(136, 133)), reached("sent"),
         pause_until("relocate"), send(relocated(0, 0, 136, 133))});
  settle("learned");
  auto teleport = client->start((*client)->teleport(136, 133));
  ASSERT_TRUE(server.wait_reached("sent"));

  const auto walk = client->call((*client)->walk({EAST}));
  ASSERT_FALSE(walk);
  // The error speaks of a relocation although none has come yet: a pending teleport already counts
  // as one. The walk is refused before its packet is written, which the last check of this test
  // confirms.
  EXPECT_EQ(walk.error(), WalkError::interrupted(WalkError::Interruption::Relocated));
  const auto second = client->call((*client)->teleport(131, 130));
  ASSERT_FALSE(second);
  EXPECT_EQ(second.error(), TeleportError{TeleportError::MovePending});
  // The same pending teleport is reported in each command's own terms: MovePending to a teleport,
  // GateMovePending to a gate move.
  const auto gate = client->call((*client)->move_gate(5));
  ASSERT_FALSE(gate);
  EXPECT_EQ(gate.error(), MoveGateError{MoveGateError::GateMovePending});
  server.resume("relocate");

  const auto answer = teleport.get();
  ASSERT_TRUE(answer) << answer.error().to_string();
  EXPECT_EQ(*answer, TilePos(0, 136, 133));
  ASSERT_TRUE(end());
  EXPECT_TRUE(walk_packets_received(server).empty());
}

TEST_F(MovesTest, ATeleportTimesOutAsNotLandedAndATeleportWhileWalkingIsAnotherMove) {
  start({send(skill_list(TELEPORT_LEARNED)), reached("learned"), sync_point("learned"), expect(teleport_request(131, 130)),
         expect(walk_packet()), reached("walking")});
  settle("learned");
  const auto lost = after_silence((*client)->teleport(131, 130));
  ASSERT_FALSE(lost);
  EXPECT_EQ(lost.error(), TeleportError{TeleportError::NotLanded});

  // This walk is accepted and its packet reaches the server, so the teleport that timed out no
  // longer holds its slot.
  auto walk = client->start((*client)->walk(std::vector<std::uint8_t>(8, EAST)));
  ASSERT_TRUE(server.wait_reached("walking"));
  const auto moving = client->call((*client)->teleport(131, 130));
  ASSERT_FALSE(moving);
  EXPECT_EQ(moving.error(), TeleportError{TeleportError::MovePending});
  server.resume("end");
  EXPECT_TRUE(answer_after_silence(*clock, std::move(walk)));
  EXPECT_TRUE(server.finished());
}

TEST_F(MovesTest, APickUpReachesOneTileAndAllowsOneAtATime) {
  // Seen from (130, 130), the first item lies underfoot, the second one tile off on both axes, and
  // the third two tiles east.
  const std::vector<GroundItemSpot> items{{0x0101, 130, 130}, {0x0102, 131, 131}, {0x0103, 132, 130}};
  start({send(ground_items_in_view(items)), reached("in view"), sync_point("in view"), expect(pick_up_request(0x0101)), reached("first"),
         expect(pick_up_request(0x0102))});
  settle("in view");
  auto first = client->start((*client)->pick_up(0x0101));
  ASSERT_TRUE(server.wait_reached("first"));
  // This item is within reach, so the pending pick-up is the only ground for refusing it.
  const auto second = client->call((*client)->pick_up(0x0102));
  ASSERT_FALSE(second);
  EXPECT_EQ(second.error(), PickUpError{PickUpError::PickUpPending});

  // Nothing answers: the slot frees itself after its time.
  const auto unanswered = answer_after_silence(*clock, std::move(first));
  ASSERT_FALSE(unanswered);
  EXPECT_EQ(unanswered.error(), PickUpError{PickUpError::NoAnswer});
  // TooFar rather than PickUpPending: the slot is free again, and the check gets as far as the
  // distance.
  const auto too_far = client->call((*client)->pick_up(0x0103));
  ASSERT_FALSE(too_far);
  EXPECT_EQ(too_far.error(), PickUpError{PickUpError::TooFar});
  // NoAnswer means that the request went out. An offset of (1, 1) counts as one tile, not as two.
  const auto diagonal = after_silence((*client)->pick_up(0x0102));
  ASSERT_FALSE(diagonal);
  EXPECT_EQ(diagonal.error(), PickUpError{PickUpError::NoAnswer});
  ASSERT_TRUE(end());
}

}  // namespace
}  // namespace ovrid_client::test
