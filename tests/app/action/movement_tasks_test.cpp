// The walking tasks: talking to an NPC after walking near it, picking up, moving through a gate,
// the tasks that halt first, and where a typed line goes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/action/action_fixture.hpp"
#include "ovrid_client/data/gate.hpp"

namespace ovrid_gui::app {

using vocab::ActionOutcome;
using vocab::GateMove;
using vocab::PickUpResult;
using vocab::TalkResult;
using vocab::WalkToResult;
using namespace vocab;

namespace {

using test::ClientCommand;
using test::ClientState;
namespace client = ovrid_client::client;
using ovrid_client::region::TilePos;
using client::WalkError;

// The helpers below place objects with these ids in the world, and the tests then check that
// commands and outcomes name the same ids.
constexpr ovrid_client::ObjectId NPC = 0x2040;
constexpr ovrid_client::ObjectId ITEM = 0x0510;

// Takes the state by value and returns it, so it can wrap standing_at in one expression. The state
// must already hold the own character, because the NPC is put on that character's map.
ClientState with_npc(ClientState state, std::uint8_t x, std::uint8_t y) {
  ovrid_client::world::Monster npc;
  npc.id = NPC;
  npc.is_npc = true;
  npc.map = state.own_character->map;
  npc.x = x;
  npc.y = y;
  state.monsters.push_back(npc);
  return state;
}

// The counterpart for a ground item, with the same need for an own character in the state.
ClientState with_item(ClientState state, std::uint8_t x, std::uint8_t y) {
  ovrid_client::world::GroundItem item;
  item.id = ITEM;
  item.map = state.own_character->map;
  item.x = x;
  item.y = y;
  state.ground_items.push_back(item);
  return state;
}

class Movement : public test::ActionTasks {
 protected:
  // Plays the session's side of a successful talk. A failed ASSERT leaves only this helper, and
  // the calling test goes on.
  void answer_talk() {
    auto talk = expect_command<ClientCommand::TalkToNpc>();
    ASSERT_TRUE(talk);
    EXPECT_EQ(talk->npc, NPC);
    talk->reply.send(client::NpcTalkAnswer{client::NpcTalkAnswer::WindowKind{3}});
  }
  // Belongs after answer_talk, since the outcome is posted only once the talk has its reply. It
  // also checks that the task ends there, with no further command.
  void expect_answered() {
    const auto done = outcome<ActionOutcome::TalkToNpc>();
    ASSERT_TRUE(done);
    EXPECT_EQ(done->npc, NPC);
    EXPECT_TRUE(done->result.is<TalkResult::Answered>());
    EXPECT_TRUE(nothing_more_sent());
  }
};

TEST_F(Movement, NpcThreeTilesAwayIsTalkedToAtOnceWhileStanding) {
  // The NPC is three tiles away on both axes (133 - 130 and 130 - 127). A diagonal therefore
  // counts by its larger difference: the straight distance would be about 4.2.
  publish(with_npc(standing_at(0, 130, 130), 133, 127));
  start_action(UserAction::TalkToNpc{NPC});
  answer_talk();
  expect_answered();
}

// The walk in progress is replaced by one that stays on the tile, and the talk waits for it.
TEST_F(Movement, NpcThreeTilesAwayWhileWalkingStopsTheWalkFirst) {
  publish(with_npc(standing_at(0, 130, 130, true), 127, 130));
  start_action(UserAction::TalkToNpc{NPC});
  auto stop = expect_command<ClientCommand::Walk>();
  ASSERT_TRUE(stop);
  // A walk with no steps that starts on the character's own tile is how the task brings it to a
  // stop.
  EXPECT_TRUE(stop->steps.empty());
  EXPECT_EQ(stop->start, (ovrid_client::region::Tile{130, 130}));
  // The stopping walk has no answer yet, so the talk must not be queued.
  EXPECT_FALSE(side.take_command());
  stop->reply.send(TilePos{0, 130, 130});
  answer_talk();
  expect_answered();
}

TEST_F(Movement, FarNpcIsWalkedToWithinThreeTiles) {
  // The task needs a grid for the map to find a way; without one it talks from where it stands, as
  // a later test shows.
  open_ground(0);
  publish(with_npc(standing_at(0, 100, 100), 110, 100));
  start_action(UserAction::TalkToNpc{NPC});
  auto walk = expect_command<ClientCommand::Walk>();
  ASSERT_TRUE(walk);
  // The NPC is 10 tiles to the east and the walk ends 3 short of it, so 7 steps remain: from x 100
  // to 107, with 110 - 107 = 3.
  EXPECT_EQ(walk->steps.size(), 7u);
  EXPECT_EQ(walk->start, (ovrid_client::region::Tile{100, 100}));
  walk->reply.send(TilePos{0, 107, 100});
  answer_talk();
  expect_answered();
}

// Only a newer walk stops the request; any other end of the walk lets the talk go out.
TEST_F(Movement, OnlyASupersededWalkKeepsTheTalkBack) {
  // The flag says whether the talk still goes out after the walk ended with that error.
  const std::vector<std::pair<WalkError, bool>> cases{
      {WalkError::Superseded, false},
      {WalkError::blocked(2, 103, 100), true},
      {WalkError::HeldInPlace, true},
  };
  for (const auto& [error, talks] : cases) {
    SCOPED_TRACE(error.to_string());
    open_ground(0);
    publish(with_npc(standing_at(0, 100, 100), 110, 100));
    start_action(UserAction::TalkToNpc{NPC});
    auto walk = expect_command<ClientCommand::Walk>();
    ASSERT_TRUE(walk);
    walk->reply.send(std::unexpected(error));
    if (talks) {
      answer_talk();
      expect_answered();
    } else {
      const auto done = outcome<ActionOutcome::TalkToNpc>();
      ASSERT_TRUE(done);
      // A superseded walk means that a newer request moves the character now, so the task gives up
      // without a talk and reports that the NPC was not reached.
      EXPECT_EQ(done->result, TalkResult{TalkResult::NotReached{}});
      EXPECT_TRUE(nothing_more_sent());
    }
  }
}

// No grid, or an NPC out of view: no walk, and the session answers the talk itself.
TEST_F(Movement, WithoutAWayTheTalkGoesOutFromWhereTheCharacterStands) {
  // No ground is opened here, so there is no grid to search. The NPC is 10 tiles away and the talk
  // still goes out as the first command.
  publish(with_npc(standing_at(0, 100, 100), 110, 100));
  start_action(UserAction::TalkToNpc{NPC});
  answer_talk();
  expect_answered();

  // The state published now holds no NPC at all. The task does not judge that itself: it sends the
  // talk, and the session's NoSuchNpc comes back as a refusal.
  publish(standing_at(0, 100, 100));
  start_action(UserAction::TalkToNpc{NPC});
  auto talk = expect_command<ClientCommand::TalkToNpc>();
  ASSERT_TRUE(talk);
  talk->reply.send(std::unexpected(client::NpcError{client::NpcError::NoSuchNpc}));
  const auto done = outcome<ActionOutcome::TalkToNpc>();
  ASSERT_TRUE(done);
  EXPECT_EQ(done->result, (TalkResult{TalkResult::Refused{client::NpcError::NoSuchNpc}}));
}

TEST_F(Movement, ItemInReachIsPickedUpAfterAHaltWithoutAWalk) {
  // One item lies on the character's own tile and the other on a diagonal neighbour, one tile off
  // on each axis. Both count as in reach, so the first command is a halt and no walk is made.
  for (const auto& [x, y] : std::vector<std::pair<std::uint8_t, std::uint8_t>>{{50, 50}, {51, 49}}) {
    publish(with_item(standing_at(0, 50, 50, true), x, y));
    start_action(UserAction::PickUp{ITEM});
    auto halt = expect_command<ClientCommand::Halt>();
    ASSERT_TRUE(halt);
    // The pick-up must wait until the halt is answered, or it would go out while the character
    // still walks.
    EXPECT_FALSE(side.take_command());
    answer_halt(*halt);
    auto pick = expect_command<ClientCommand::PickUp>();
    ASSERT_TRUE(pick);
    EXPECT_EQ(pick->item, ITEM);
    EXPECT_EQ(side.halt_count->load(), 0u) << "the halt is not held over the pick-up";
    pick->reply.send(client::PickedUp{});
    const auto done = outcome<ActionOutcome::PickUp>();
    ASSERT_TRUE(done);
    EXPECT_TRUE(done->result.is<PickUpResult::PickedUp>());
    EXPECT_TRUE(nothing_more_sent());
  }
}

TEST_F(Movement, ItemOutOfReachIsWalkedToUnlessTheWalkIsReplaced) {
  for (const bool replaced : {false, true}) {
    SCOPED_TRACE(replaced ? "replaced" : "arrived");
    open_ground(0);
    // Four tiles away is out of reach, so a walk has to come first.
    publish(with_item(standing_at(0, 50, 50), 54, 50));
    start_action(UserAction::PickUp{ITEM});
    auto walk = expect_command<ClientCommand::Walk>();
    ASSERT_TRUE(walk);
    // Only the presence of steps is checked, so this test does not fix how close to the item the
    // walk must end.
    EXPECT_FALSE(walk->steps.empty());
    if (replaced) {
      walk->reply.send(std::unexpected(WalkError{WalkError::Superseded}));
      const auto done = outcome<ActionOutcome::PickUp>();
      ASSERT_TRUE(done);
      EXPECT_EQ(done->result, PickUpResult{PickUpResult::NotReached{}});
      EXPECT_TRUE(nothing_more_sent());
      // The replaced walk ends this pass: the outcome is in and no pick-up is due, so the code
      // below is for the arrival only.
      continue;
    }
    // After an arrival the pick-up is the next command expected, with no halt in between, as the
    // walk has already ended.
    walk->reply.send(TilePos{0, 54, 50});
    auto pick = expect_command<ClientCommand::PickUp>();
    ASSERT_TRUE(pick);
    pick->reply.send(std::unexpected(client::PickUpError{client::PickUpError::TooFar}));
    const auto done = outcome<ActionOutcome::PickUp>();
    ASSERT_TRUE(done);
    EXPECT_EQ(done->result, (PickUpResult{PickUpResult::Refused{client::PickUpError::TooFar}}));
  }
}

TEST_F(Movement, VanishedItemOrStoppedClientSendsNoPickUp) {
  // The state has no such item, so the task answers NothingThere itself and the session is never
  // asked.
  publish(standing_at(0, 50, 50));
  start_action(UserAction::PickUp{ITEM});
  auto done = outcome<ActionOutcome::PickUp>();
  ASSERT_TRUE(done);
  EXPECT_EQ(done->result, (PickUpResult{PickUpResult::Refused{client::PickUpError::NothingThere}}));
  EXPECT_TRUE(nothing_more_sent());

  // The item is one tile away, so no walk is needed and the closed queue is met by the pick-up's
  // own commands.
  publish(with_item(standing_at(0, 50, 50), 50, 51));
  // Only the command queue is closed and no stopped status is published. The error must therefore
  // come from the failure to send.
  side.commands.close();
  start_action(UserAction::PickUp{ITEM});
  done = outcome<ActionOutcome::PickUp>();
  ASSERT_TRUE(done);
  EXPECT_EQ(done->result, (PickUpResult{PickUpResult::Refused{client::PickUpError::ClientStopped}}));
}

// Gate 1 of map 0 covers x 121 to 123, y 232 to 233.
class Gates : public test::ActionTasks {
 protected:
  // The tests compare outcomes against this entry, and their coordinates are chosen around its
  // area.
  const ovrid_client::data::Gate& gate = ovrid_client::data::GATES[0];

  void SetUp() override {
    // The tile numbers below make sense only for this gate. A failed ASSERT in SetUp keeps gtest
    // from running the test body, so a changed table shows up here and not as odd walk results.
    ASSERT_EQ(gate.number, 1);
    ASSERT_EQ(gate.map, 0);
    open_ground(0);
  }
};

TEST_F(Gates, StandingInTheGateMovesAtOnce) {
  // The character stands on 122, 232 and the click is on 122, 233. The tiles differ but both lie
  // in the gate, so the move goes out without a walk.
  publish(standing_at(0, 122, 232));
  start_action(UserAction::MoveGate{122, 233});
  auto move = expect_command<ClientCommand::MoveGate>();
  ASSERT_TRUE(move);
  EXPECT_EQ(move->gate, 1);
  move->reply.send(std::unexpected(client::MoveGateError{client::MoveGateError::NotMoved}));
  const auto done = outcome<ActionOutcome::MoveGate>();
  ASSERT_TRUE(done);
  // The walk part reports an arrival on the tile where the character already stood, not on the
  // clicked one. The refused move is reported separately, beside the gate that was tried.
  EXPECT_EQ(done->walk, (WalkToResult{WalkToResult::Arrived{{0, 122, 232}}}));
  EXPECT_EQ(done->gate, gate);
  EXPECT_EQ(done->gate_move, (GateMove{GateMove::Refused{client::MoveGateError::NotMoved}}));
}

// The walked field is the session's reply to the walk, and walk is how the outcome must report it.
// The moves flag says whether a gate move has to follow.
struct GateCase {
  std::string what;
  std::uint8_t x = 0;
  std::uint8_t y = 0;
  std::expected<TilePos, WalkError> walked;
  WalkToResult walk;
  bool moves = false;
};

TEST_F(Gates, TheGateMoveGoesOutOnlyWhenTheWalkEndsInTheClickedGate) {
  // The end of the walk and the clicked tile must lie in the same gate. Ending on 121 after a
  // click on 122 is enough, while 120 is one tile too far west. In the third row the walk ends
  // inside on 123, but the clicked 124 is one tile outside, so nothing is sent.
  const std::vector<GateCase> cases{
      {"arrived in the gate", 122, 233, TilePos{0, 121, 232}, {WalkToResult::Arrived{{0, 121, 232}}}, true},
      {"arrived short of the gate", 122, 233, TilePos{0, 120, 232}, {WalkToResult::Arrived{{0, 120, 232}}}, false},
      {"in a gate that does not hold the clicked tile", 124, 233, TilePos{0, 123, 233},
       {WalkToResult::Arrived{{0, 123, 233}}}, false},
      {"no gate where the walk ended", 140, 200, TilePos{0, 140, 200}, {WalkToResult::Arrived{{0, 140, 200}}}, false},
      {"replaced walk", 122, 233, std::unexpected(WalkError{WalkError::Superseded}),
       {WalkToResult::Failed{WalkError::Superseded}}, false},
  };
  for (const GateCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The starting tile is outside the gate, so each row has to walk first and the result depends
    // on where that walk ends.
    publish(standing_at(0, 130, 220));
    start_action(UserAction::MoveGate{c.x, c.y});
    auto walk = expect_command<ClientCommand::Walk>();
    ASSERT_TRUE(walk);
    EXPECT_FALSE(walk->steps.empty());
    walk->reply.send(c.walked);
    if (c.moves) {
      auto move = expect_command<ClientCommand::MoveGate>();
      ASSERT_TRUE(move);
      // The reply names a tile on another map, but the outcome only says Moved, without the
      // position.
      move->reply.send(TilePos{1, 108, 247});
    }
    const auto done = outcome<ActionOutcome::MoveGate>();
    ASSERT_TRUE(done);
    EXPECT_EQ(done->walk, c.walk);
    // The gate is reported only when the move was sent. In the third row it stays empty even
    // though the character ended up standing in a gate.
    EXPECT_EQ(done->gate.has_value(), c.moves);
    EXPECT_EQ(done->gate_move, c.moves ? GateMove{GateMove::Moved{}} : GateMove{GateMove::NotSent{}});
    EXPECT_TRUE(nothing_more_sent());
  }
}

TEST_F(Gates, WithoutTerrainOrCharacterNothingIsSent) {
  // SetUp opened the ground of map 0 only, so map 7 has no terrain. The error carries the map
  // number, and the walk fails before a command is sent.
  publish(standing_at(7, 10, 10));
  start_action(UserAction::MoveGate{12, 12});
  auto done = outcome<ActionOutcome::MoveGate>();
  ASSERT_TRUE(done);
  EXPECT_EQ(done->walk, (WalkToResult{WalkToResult::Failed{WalkError::no_terrain(7)}}));

  // The status says in the world, but there is no own character yet and so no tile to start from.
  // This is reported as NotInWorld.
  publish(ClientState::with_status(client::ClientStatus::InWorld{}));
  start_action(UserAction::MoveGate{12, 12});
  done = outcome<ActionOutcome::MoveGate>();
  ASSERT_TRUE(done);
  EXPECT_EQ(done->walk, (WalkToResult{WalkToResult::Failed{WalkError::NotInWorld}}));
  EXPECT_TRUE(nothing_more_sent());
}

// The three actions that make the character stand first: the request waits for the halt.
TEST_F(Movement, AttackAndTeleportHaltFirst) {
  start_action(UserAction::Attack{16, 40, 41});
  auto halt = expect_command<ClientCommand::Halt>();
  ASSERT_TRUE(halt);
  EXPECT_FALSE(side.take_command());
  answer_halt(*halt);
  auto swing = expect_command<ClientCommand::Attack>();
  ASSERT_TRUE(swing);
  // The skill and the tile pass from the action into the spec in the same order: 16, then 40 and
  // 41.
  EXPECT_EQ(swing->spec, (client::AttackSpec{client::AttackSpec::AtTile{16, 40, 41}}));
  // The reply's number is not compared below; the test only needs the attack to succeed.
  swing->reply.send(std::uint16_t{12});
  auto attacked = outcome<ActionOutcome::Attack>();
  ASSERT_TRUE(attacked);
  EXPECT_TRUE(attacked->result);

  start_action(UserAction::Teleport{60, 61});
  halt = expect_command<ClientCommand::Halt>();
  ASSERT_TRUE(halt);
  // The attack's halt does not serve the teleport: a new one is asked for and has to be answered
  // before the jump is queued.
  answer_halt(*halt);
  auto jump = expect_command<ClientCommand::Teleport>();
  ASSERT_TRUE(jump);
  EXPECT_EQ(jump->x, 60);
  EXPECT_EQ(jump->y, 61);
  jump->reply.send(std::unexpected(client::TeleportError{client::TeleportError::TooFar}));
  const auto teleported = outcome<ActionOutcome::Teleport>();
  ASSERT_TRUE(teleported);
  EXPECT_EQ(teleported->result, std::unexpected(client::TeleportError{client::TeleportError::TooFar}));

  // The stop comes last because nothing after it can be answered. The attack must then end with
  // ClientStopped without waiting for a halt.
  side.stop();
  start_action(UserAction::AttackTarget{});
  attacked = outcome<ActionOutcome::Attack>();
  ASSERT_TRUE(attacked);
  EXPECT_EQ(attacked->result, std::unexpected(client::AttackError{client::AttackError::ClientStopped}));
}

// The entry question names the Square as event 0 and the Castle as event 1.
TEST_F(Movement, TheEntryQuestionNamesItsEvent) {
  for (const bool castle : {true, false}) {
    start_action(UserAction::AskEventEntry{castle, 3});
    auto ask = expect_command<ClientCommand::AskEventEntry>();
    ASSERT_TRUE(ask);
    EXPECT_EQ(ask->event, castle ? 1 : 0);
    EXPECT_EQ(ask->second, 3);
    // The result is an optional inside an expected: the outer part says whether the question was
    // answered, the inner one is the answer itself. This is why success is asserted before the
    // value is read.
    ask->reply.send(std::optional<std::uint8_t>{12});
    const auto done = outcome<ActionOutcome::EventEntry>();
    ASSERT_TRUE(done);
    EXPECT_EQ(done->castle, castle);
    ASSERT_TRUE(done->result);
    EXPECT_EQ(*done->result, std::optional<std::uint8_t>{12});
  }
}

// The entry windows find the pass in an inventory slot; the client names it by its bag cell,
// counted from the bag's first slot (12).
TEST_F(Movement, TheEventEntriesNameThePassByItsBagCell) {
  // Slot 45 is 33 cells past the first bag slot: 45 - 12 = 33.
  start_action(UserAction::EnterSquare{1, 45});
  auto square = expect_command<ClientCommand::EnterSquare>();
  ASSERT_TRUE(square);
  EXPECT_EQ(square->square, 1);
  EXPECT_EQ(square->slot, 33);
  square->reply.send({});
  ASSERT_TRUE(outcome<ActionOutcome::EnterSquare>());

  // Slot 12 is the first bag slot and so becomes cell 0, the lowest number the count can give for
  // a bag item.
  start_action(UserAction::EnterCastle{2, 12});
  auto castle = expect_command<ClientCommand::EnterCastle>();
  ASSERT_TRUE(castle);
  EXPECT_EQ(castle->castle, 2);
  EXPECT_EQ(castle->slot, 0);
  castle->reply.send({});
  ASSERT_TRUE(outcome<ActionOutcome::EnterCastle>());
}

// The bytes say what must reach the session and the refusal what the outcome holds instead. Each
// row fills one of the two.
struct LineCase {
  std::string typed;
  std::vector<std::uint8_t> sent;  // empty: refused unsent
  std::optional<client::ChatError::Kind> refusal;
};

// The very first character decides, before any trimming.
TEST_F(Movement, ALineGoesOutAsACommandOnlyWhenItStartsWithTheSlash) {
  // The command carries the line as bytes. The typed samples are plain ASCII, so copying their
  // characters gives the expected bytes.
  const auto bytes = [](std::string_view text) { return std::vector<std::uint8_t>(text.begin(), text.end()); };
  // The second row keeps its leading space in the bytes sent, which shows that the line is not
  // trimmed on the way.
  const std::vector<LineCase> cases{
      {"/who", bytes("/who"), std::nullopt},
      {" /who", bytes(" /who"), std::nullopt},
      {"hello", bytes("hello"), std::nullopt},
      {"", {}, client::ChatError::NothingToSay},
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE("\"" + c.typed + "\"");
    start_action(UserAction::Say{c.typed});
    // A refused line sends no command, so waiting for one here would fail; the outcome has to come
    // by itself.
    if (!c.sent.empty()) {
      auto say = expect_command<ClientCommand::Say>();
      ASSERT_TRUE(say);
      EXPECT_EQ(say->line, c.sent);
      say->reply.send({});
    }
    const auto done = outcome<ActionOutcome::Say>();
    ASSERT_TRUE(done);
    EXPECT_EQ(done->result.has_value(), !c.refusal);
    if (c.refusal) {
      EXPECT_EQ(done->result.error(), *c.refusal);
    }
    EXPECT_TRUE(nothing_more_sent());
  }
}

TEST_F(Movement, AWhisperCarriesBackTheNameAndLineAsGiven) {
  // The line starts with a slash, so the whisper is refused without a reply from the session. The
  // name keeps its outer spaces in the outcome, so the caller gets back exactly what was typed.
  start_action(UserAction::Whisper{" Bob ", "/hi"});
  const auto done = outcome<ActionOutcome::Whisper>();
  ASSERT_TRUE(done);
  EXPECT_EQ(done->result, std::unexpected(client::ChatError{client::ChatError::LooksLikeCommand}));
  EXPECT_EQ(done->target, " Bob ");
  EXPECT_EQ(done->line, "/hi");
  EXPECT_TRUE(nothing_more_sent());
}

}  // namespace
}  // namespace ovrid_gui::app
