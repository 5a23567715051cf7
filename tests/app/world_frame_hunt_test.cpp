// The hunt's outcomes in the frame update with a character in the world: its reports, and the
// walks, pick-ups, attacks and teleports that let it resume.

#include "app/dispatch.hpp"
#include "app/world_frame_fixture.hpp"

namespace ovrid_gui::app::world_frame_test {
namespace {

TEST_F(WorldFrame, OnlyTheCurrentHuntsReportEndsIt) {
  GuiState& gui = enter();
  app->session->start_hunt(vocab::HuntMode::from_bits(0x1000007), false);
  app->session->start_hunt(vocab::HuntMode::from_bits(0x1000007), false);
  // The second start replaced the first hunt and took the next number, so a report numbered 1 is
  // now stale.
  ASSERT_EQ(app->session->hunt_task->start_number, 2u);
  // The first field is the start number that the frame compares with the running hunt's. The 4 is
  // the kill count, which comes back in the expected line once the report numbered 2 is accepted.
  post(ActionOutcome::HuntEnded{1, 2, 4, ""});
  (void)frame();
  EXPECT_TRUE(app->session->hunt_task);
  EXPECT_EQ(test::effect_of(gui), nothing());
  post(ActionOutcome::HuntEnded{2, 2, 4, ""});
  (void)frame();
  EXPECT_FALSE(app->session->hunt_task);
  EXPECT_EQ(test::effect_of(gui), line(gold("附近没有怪物了，自动攻击停止：击杀了 4 只")));
}

TEST_F(WorldFrame, AnAutoHuntThatFindsNothingNearTurnsItsSwitchOffAndSaysWhy) {
  GuiState& gui = enter();
  // A hunt on a player's object, so only the reports posted here end it.
  const auto auto_hunt = [&] {
    // Set on every call, because the first report below turns the switch off again.
    app->auto_hunt = true;
    app->session->start_hunt(vocab::HuntMode::from_bits(0x1000007), true);
    return app->session->hunt_task->start_number;
  };
  // The argument starts the hunt and yields its number, so the report matches the hunt that is
  // running when the frame reads it.
  post(ActionOutcome::HuntEnded{auto_hunt(), 2, 0, ""});
  (void)frame();
  EXPECT_FALSE(app->auto_hunt) << "the switch shows that nothing hunts";
  // The frame also writes the switch to the file; otherwise the next entry would bring the hunt
  // back.
  EXPECT_EQ(saved("Aria").auto_hunt, false);
  EXPECT_EQ(test::effect_of(gui), line(gold("附近没有怪物了，自动攻击停止")));

  // Seven kills end a hunt that resumes on the next walk: the switch stays on.
  post(ActionOutcome::HuntEnded{auto_hunt(), 0, 0, ""});
  (void)frame();
  EXPECT_TRUE(app->auto_hunt);
  // The log is not cleared between the two reports, so the first one's line still stands before
  // the new one.
  EXPECT_EQ(test::effect_of(gui), (Effect{{gold("附近没有怪物了，自动攻击停止"), gold("自动攻击结束：左键走动继续")}, {}}));
}

// One outcome, the log lines and sounds it must leave, and whether a new hunt starts. The loop
// moves the outcome out, so a row serves once.
struct RouteRow {
  const char* name;
  ActionOutcome outcome;
  Effect expected;
  bool hunts_again;
};

// The kinds the frame handles itself; the auto-hunt switch is on and nothing blocks walking.
TEST_F(WorldFrame, WalksPickUpsAttacksAndTeleportsLetTheHuntResume) {
  using client::AttackError;
  using client::PickUpError;
  using Outcome = ActionOutcome;
  // The same map and tile where own() puts the character.
  const auto arrived = WalkToResult{WalkToResult::Arrived{ovrid_client::region::TilePos(2, 130, 131)}};
  const auto attack = [](AttackError::Kind kind) { return Outcome::Attack{std::unexpected(AttackError(kind))}; };
  const auto refused = [](PickUpError::Kind kind) {
    return Outcome::PickUp{{PickUpResult::Refused{kind}}};
  };
  std::vector<RouteRow> rows;
  // In these rows a walk resumes the hunt only if it arrived and sent no gate move. A gate that
  // moved the character or refused it, or a missing path, starts nothing.
  rows.push_back({"arrived, no gate", Outcome::MoveGate{arrived, std::nullopt, {GateMove::NotSent{}}}, nothing(), true});
  rows.push_back({"arrived, gate moved", Outcome::MoveGate{arrived, std::nullopt, {GateMove::Moved{}}}, nothing(), false});
  rows.push_back({"dead at the gate",
                  Outcome::MoveGate{arrived, std::nullopt, {GateMove::Refused{client::MoveGateError::Dead}}},
                  line(red("已经死了，不能移动")), false});
  rows.push_back({"no path", Outcome::MoveGate{{WalkToResult::NoPath{}}, std::nullopt, {GateMove::NotSent{}}}, nothing(),
                  false});
  // A refused pick-up lets the hunt resume just like a successful one; the row that was not
  // reached is the exception. A refusal because another pick-up is pending stays silent as well.
  rows.push_back({"picked up",
                  Outcome::PickUp{{PickUpResult::PickedUp{ovrid_client::proto::msg::Money{5}}}}, nothing(), true});
  rows.push_back({"pick-up not reached", Outcome::PickUp{{PickUpResult::NotReached{}}}, nothing(), false});
  rows.push_back({"bag full", refused(PickUpError::Refused), line(red("捡不起来：背包已满，或不是你的东西")), true});
  rows.push_back({"dead picking up", refused(PickUpError::Dead), line(red("已经死了，不能捡东西")), true});
  rows.push_back({"walking", refused(PickUpError::Walking), line(red("正在走动，没有捡到")), true});
  rows.push_back({"gone", refused(PickUpError::NothingThere), line(red("东西已经不在地上了")), true});
  rows.push_back({"too far", refused(PickUpError::TooFar), line(red("离得太远，没有捡到")), true});
  rows.push_back({"no answer", refused(PickUpError::NoAnswer), line(red("捡东西没有回应")), true});
  rows.push_back({"pick-up pending", refused(PickUpError::PickUpPending), nothing(), true});
  // Of the attack rows, only the superseded one starts no hunt. Errors that the player can act on
  // get a red line, while the superseded and stopped ones say nothing.
  rows.push_back({"attack done", Outcome::Attack{{}}, nothing(), true});
  rows.push_back({"superseded", attack(AttackError::Superseded), nothing(), false});
  rows.push_back({"dead attacking", attack(AttackError::Dead), line(red("已经死了，不能施放技能")), true});
  rows.push_back({"out of reach", attack(AttackError::TargetOutOfReach), line(red("那里不在施法范围内")), true});
  rows.push_back({"mana", attack(AttackError::NotEnoughMp), line(red("魔法值不够")), true});
  rows.push_back({"no reply", attack(AttackError::NoReplyToSwing), line(red("技能没有施放")), true});
  rows.push_back({"stopped", attack(AttackError::ClientStopped), nothing(), true});
  // Unlike a pick-up that is too far away, a teleport that is too far does not resume the hunt.
  rows.push_back({"teleported", Outcome::Teleport{{}}, nothing(), true});
  rows.push_back({"teleport too far",
                  Outcome::Teleport{std::unexpected(client::TeleportError(client::TeleportError::TooFar))},
                  line(red("太远了：瞬间移动最远 8 格")), false});

  GuiState& gui = enter();
  // Switched on only after entering, since a frame that enters with the switch on starts a hunt of
  // its own.
  app->auto_hunt = true;
  publish(in_world("Aria"));
  for (RouteRow& row : rows) {
    // The count is compared rather than `hunt_task`, because a hunt started by an earlier row may
    // still be there and would hide that this row started none.
    const std::uint64_t starts = app->session->hunt_starts;
    route(*app, std::move(row.outcome));
    EXPECT_EQ(test::effect_of(gui), row.expected) << row.name;
    EXPECT_EQ(app->session->hunt_starts != starts, row.hunts_again) << row.name;
    // The log adds up from row to row, so without this each row would also see the lines of those
    // before it.
    gui.log = {};
  }

  // With items left in the mixing box nothing resumes; a walk that arrives starts a hunt anyway.
  ClientState boxed = in_world("Aria");
  // A single item in the box is enough to hold the hunt back.
  boxed.chaos_box = ovrid_client::world::ItemList{ovrid_client::proto::msg::ItemRecord{}};
  publish(boxed);
  const std::uint64_t starts = app->session->hunt_starts;
  route(*app, Outcome::Attack{{}});
  EXPECT_EQ(app->session->hunt_starts, starts);
  route(*app, Outcome::MoveGate{arrived, std::nullopt, {GateMove::NotSent{}}});
  // `starts` was taken before the attack, so exactly one more means that the walk alone started a
  // hunt.
  EXPECT_EQ(app->session->hunt_starts, starts + 1);
}

}  // namespace
}  // namespace ovrid_gui::app::world_frame_test
