// The frame update with a character in the world: when the interface state is built and
// dropped, the order of the in-world steps, the outcomes the frame handles itself, and the music
// and sounds of the place (the user actions in world_frame_actions_test.cpp).

#include <algorithm>

#include "app/world_frame_fixture.hpp"

namespace ovrid_gui::app::world_frame_test {
namespace {

TEST_F(WorldFrame, TheStateIsBuiltWithTheCharacterAndDroppedTwoSecondsAfterLeaving) {
  config::Char table;
  table.music = false;
  table.pk = true;
  table.names = false;
  ASSERT_TRUE(config::save_char("Aria", table, system_));

  publish(in_world(std::nullopt));
  (void)frame();
  EXPECT_FALSE(app->session->gui);  // no own character yet

  publish(in_world("Aria"));
  (void)frame();
  ASSERT_TRUE(app->session->gui);
  EXPECT_EQ(app->session->gui->character.name, "Aria");
  EXPECT_FALSE(app->session->gui->view.names_shown);
  EXPECT_FALSE(app->music);
  EXPECT_TRUE(app->pk);
  EXPECT_TRUE(app->sound_on);  // unset in the table: the switch stays

  app->session->entering_name = "Aria";
  (void)frame(milliseconds(100));
  carry_out(*app, UserAction::LeaveToCharacterList{});
  EXPECT_TRUE(app->session->frozen_snapshot);
  EXPECT_TRUE(app->session->gui->stay.leaving);
  publish(character_list());
  (void)frame(milliseconds(2099));
  EXPECT_TRUE(app->session->gui);  // the list came early: the world stays
  app->select_screen.notice = "旧的";
  (void)frame(milliseconds(2100));
  EXPECT_FALSE(app->session->gui);
  EXPECT_FALSE(app->session->frozen_snapshot);
  EXPECT_FALSE(app->session->entering_name);
  EXPECT_FALSE(app->select_screen.notice);
}

TEST_F(WorldFrame, AStopEndsTheSessionWithItsState) {
  (void)enter();
  side.stop(client::ClientStopReason{"wrong password", client::DisconnectReason::WrongPassword});
  (void)frame();
  EXPECT_FALSE(app->session);
  EXPECT_EQ(app->update_notice, "密码错误");
}

// Messages come before the state is built, the state before the sound queues and the update
// notices, the trade check before the hunt that entering starts, leaving before the close request.
TEST_F(WorldFrame, TheInWorldStepsRunInOrder) {
  post(ActionOutcome::Whisper{{}, "Bors", "早"});
  app->update_status->push_text("有新版本");
  app->update_status->set_state({update::UpdatePhase::Ready, 0, {0, 2, 4}});
  ClientState entering = in_world("Aria");
  entering.trade.emplace("Bors", 20);
  app->auto_hunt = true;
  publish(entering);
  (void)frame();
  ASSERT_TRUE(app->session->gui);
  GuiState& gui = *app->session->gui;
  // The whisper came before the state; the world view's first frame opened the bag for the trade.
  EXPECT_EQ(test::effect_of(gui), (Effect{{gold("有新版本")}, {"iButtonClick.wav", "iCreateWindow.wav"}}));
  EXPECT_EQ(gui.update.phase.phase, update::UpdatePhase::Ready);
  EXPECT_TRUE(app->session->hunt_task);  // entering started it after the trade check

  gui.update.restart_asked = true;
  sound::enqueue_sound(gui.audio, "eGem.wav");
  gui.audio.effects.push_back({"eMix.wav", 0.5f});
  sound::cancel_sound(gui.audio, "eBreak.wav");
  app->update_status->set_state({});
  post(ActionOutcome::Whisper{{}, "Bors", "早"});
  (void)frame(milliseconds(30));
  EXPECT_FALSE(app->session->hunt_task);  // the trade stops it
  EXPECT_FALSE(gui.update.restart_asked);
  EXPECT_TRUE(gui.audio.footsteps.empty() && gui.audio.effects.empty() && gui.audio.stops.empty());
  EXPECT_EQ(gui.log[1].text, "[私聊] 对 Bors：早");

  // A close waits while an item move is answered, then goes once.
  ASSERT_TRUE(test::wait_until([&] { return app->session->running_count() == 0; }));
  gui.requests.close_request = NpcKind{NpcKind::Shop{}};
  gui.requests.move_in_flight = test::move_from(ContainerKind::Inventory);
  (void)frame(milliseconds(60));
  EXPECT_TRUE(gui.requests.close_request);
  gui.requests.move_in_flight.reset();
  (void)frame(milliseconds(90));
  EXPECT_FALSE(gui.requests.close_request);
  EXPECT_TRUE(gui.requests.close_in_flight);
  EXPECT_EQ(app->session->tracked_count(), 1u);

  // The close goes out, and its outcome ends the close in flight.
  auto close = test::next_command(side);
  ASSERT_TRUE(close && close->get_if<client::ClientCommand::CloseNpc>());
  close->get_if<client::ClientCommand::CloseNpc>()->reply.send({});
  ASSERT_TRUE(test::wait_until([&] { return app->session->running_count() == 0; }));
  (void)frame(milliseconds(100));
  EXPECT_FALSE(gui.requests.close_in_flight);

  // The frame that drops the state sends no close it still held.
  carry_out(*app, UserAction::LeaveToCharacterList{});
  app->session->gui->requests.close_request = NpcKind{NpcKind::Warehouse{}};
  publish(character_list());
  const std::size_t tracked = app->session->tracked_count();
  (void)frame(milliseconds(2100));
  EXPECT_FALSE(app->session->gui);
  EXPECT_EQ(app->session->tracked_count(), tracked);
}

TEST_F(WorldFrame, OutcomesNeedingTheStateAreDroppedWithoutIt) {
  post(ActionOutcome::Buy{std::unexpected(client::NpcError(client::NpcError::NoShopOpen))});
  post(ActionOutcome::HuntEnded{1, 0, 0, ""});
  (void)frame();
  GuiState& gui = enter();
  EXPECT_EQ(test::effect_of(gui), nothing());
}

TEST_F(WorldFrame, OnlyTheCurrentHuntsReportEndsIt) {
  GuiState& gui = enter();
  app->session->start_hunt(vocab::HuntMode::from_bits(0x1000007), false);
  app->session->start_hunt(vocab::HuntMode::from_bits(0x1000007), false);
  ASSERT_EQ(app->session->hunt_task->start_number, 2u);
  post(ActionOutcome::HuntEnded{1, 2, 4, ""});
  (void)frame();
  EXPECT_TRUE(app->session->hunt_task);
  EXPECT_EQ(test::effect_of(gui), nothing());
  post(ActionOutcome::HuntEnded{2, 2, 4, ""});
  (void)frame();
  EXPECT_FALSE(app->session->hunt_task);
  EXPECT_EQ(test::effect_of(gui), line(gold("附近没有怪物了，自动攻击停止：击杀了 4 只")));
}

TEST_F(WorldFrame, TheEntrysOwnEventReachesTheLog) {
  publish(character_list());
  (void)frame();
  carry_out(*app, UserAction::EnterWorld{"Aria"});
  // The library tells of the entry before the frame that first shows the character.
  side.events.send(client::ClientEvent{client::ClientEvent::EnteredWorld{own("Aria")}});
  GuiState& gui = enter();
  const std::vector<test::Logged> lines = test::effect_of(gui).lines;
  EXPECT_NE(std::ranges::find(lines, gold("Aria 进入了" + panels::map_name(2))), lines.end()) << test::effect_of(gui);
}

TEST_F(WorldFrame, AnAutoHuntThatFindsNothingNearTurnsItsSwitchOffAndSaysWhy) {
  GuiState& gui = enter();
  // A hunt on a player's object, so only the reports posted here end it.
  const auto auto_hunt = [&] {
    app->auto_hunt = true;
    app->session->start_hunt(vocab::HuntMode::from_bits(0x1000007), true);
    return app->session->hunt_task->start_number;
  };
  post(ActionOutcome::HuntEnded{auto_hunt(), 2, 0, ""});
  (void)frame();
  EXPECT_FALSE(app->auto_hunt) << "the switch shows that nothing hunts";
  EXPECT_EQ(saved("Aria").auto_hunt, false);
  EXPECT_EQ(test::effect_of(gui), line(gold("附近没有怪物了，自动攻击停止")));

  // Seven kills end a hunt that resumes on the next walk: the switch stays on.
  post(ActionOutcome::HuntEnded{auto_hunt(), 0, 0, ""});
  (void)frame();
  EXPECT_TRUE(app->auto_hunt);
  EXPECT_EQ(test::effect_of(gui), (Effect{{gold("附近没有怪物了，自动攻击停止"), gold("自动攻击结束：左键走动继续")}, {}}));
}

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
  const auto arrived = WalkToResult{WalkToResult::Arrived{ovrid_client::region::TilePos(2, 130, 131)}};
  const auto attack = [](AttackError::Kind kind) { return Outcome::Attack{std::unexpected(AttackError(kind))}; };
  const auto refused = [](PickUpError::Kind kind) {
    return Outcome::PickUp{{PickUpResult::Refused{kind}}};
  };
  std::vector<RouteRow> rows;
  rows.push_back({"arrived, no gate", Outcome::MoveGate{arrived, std::nullopt, {GateMove::NotSent{}}}, nothing(), true});
  rows.push_back({"arrived, gate moved", Outcome::MoveGate{arrived, std::nullopt, {GateMove::Moved{}}}, nothing(), false});
  rows.push_back({"dead at the gate",
                  Outcome::MoveGate{arrived, std::nullopt, {GateMove::Refused{client::MoveGateError::Dead}}},
                  line(red("已经死了，不能移动")), false});
  rows.push_back({"no path", Outcome::MoveGate{{WalkToResult::NoPath{}}, std::nullopt, {GateMove::NotSent{}}}, nothing(),
                  false});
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
  rows.push_back({"attack done", Outcome::Attack{{}}, nothing(), true});
  rows.push_back({"superseded", attack(AttackError::Superseded), nothing(), false});
  rows.push_back({"dead attacking", attack(AttackError::Dead), line(red("已经死了，不能施放技能")), true});
  rows.push_back({"out of reach", attack(AttackError::TargetOutOfReach), line(red("那里不在施法范围内")), true});
  rows.push_back({"mana", attack(AttackError::NotEnoughMp), line(red("魔法值不够")), true});
  rows.push_back({"no reply", attack(AttackError::NoReplyToSwing), line(red("技能没有施放")), true});
  rows.push_back({"stopped", attack(AttackError::ClientStopped), nothing(), true});
  rows.push_back({"teleported", Outcome::Teleport{{}}, nothing(), true});
  rows.push_back({"teleport too far",
                  Outcome::Teleport{std::unexpected(client::TeleportError(client::TeleportError::TooFar))},
                  line(red("太远了：瞬间移动最远 8 格")), false});

  GuiState& gui = enter();
  app->auto_hunt = true;
  publish(in_world("Aria"));
  for (RouteRow& row : rows) {
    const std::uint64_t starts = app->session->hunt_starts;
    route(*app, std::move(row.outcome));
    EXPECT_EQ(test::effect_of(gui), row.expected) << row.name;
    EXPECT_EQ(app->session->hunt_starts != starts, row.hunts_again) << row.name;
    gui.log = {};
  }

  // With items left in the mixing box nothing resumes; a walk that arrives starts a hunt anyway.
  ClientState boxed = in_world("Aria");
  boxed.chaos_box = ovrid_client::world::ItemList{ovrid_client::proto::msg::ItemRecord{}};
  publish(boxed);
  const std::uint64_t starts = app->session->hunt_starts;
  route(*app, Outcome::Attack{{}});
  EXPECT_EQ(app->session->hunt_starts, starts);
  route(*app, Outcome::MoveGate{arrived, std::nullopt, {GateMove::NotSent{}}});
  EXPECT_EQ(app->session->hunt_starts, starts + 1);
}

TEST_F(WorldFrame, AFailedLeaveUnfreezesTheWorld) {
  GuiState& gui = enter();
  carry_out(*app, UserAction::LeaveToCharacterList{});
  route(*app, ActionOutcome::LeaveToCharacterList{std::unexpected(client::StateError(client::StateError::NotInWorld))});
  EXPECT_FALSE(app->session->frozen_snapshot);
  EXPECT_FALSE(gui.stay.leaving);
  EXPECT_EQ(test::effect_of(gui), line(red("不在游戏中，无法返回角色选择")));
}

TEST_F(WorldFrame, AMixAtAHarmonyNpcIsNamedByItsKind) {
  GuiState& gui = enter();
  gui.npc_window = OpenNpcWindow{{NpcWindow::Harmony{{2, {}}}}, 4};
  const auto failed = outcome::MixResult{outcome::MixResult::Failed{{}}};
  route(*app, ActionOutcome::ChaosMix{failed});
  route(*app, ActionOutcome::RevivePet{failed});
  gui.npc_window = OpenNpcWindow{{NpcWindow::ChaosMachine{}}, 4};
  route(*app, ActionOutcome::ChaosMix{failed});
  EXPECT_EQ(test::effect_of(gui),
            (Effect{{red("还原失败"), red("复活失败"), red("合成失败")},
                    {"eMix.wav", "eBreak.wav", "eMix.wav", "eBreak.wav", "eMix.wav", "eBreak.wav"}}));
}

TEST_F(WorldFrame, ThePlaceChoosesTheMusicAndTheQueuedSoundsPlayOnce) {
  sound::testing::FakePlayer player;
  player.add_track("music/OvridTheme.mp3");
  player.add_track("music/Kaldor.mp3");
  player.add_effect("eGem.wav", 0.5);
  player.add_effect("pGetItem.wav", 0.5);
  app->sound = std::move(player.sound);

  GuiState& gui = enter();  // on map 2
  ASSERT_EQ(player.log->music_starts.size(), 1u);
  EXPECT_EQ(player.log->music_starts[0].file, player.data_dir / "music/Kaldor.mp3");
  sound::enqueue_sound(gui.audio, "pGetItem.wav");
  gui.audio.effects.push_back({"eGem.wav", 0.5f});
  (void)frame(milliseconds(30));
  (void)frame(milliseconds(60));
  EXPECT_EQ(player.log->plays.size(), 2u);
  app->sound_on = false;
  sound::enqueue_sound(gui.audio, "pGetItem.wav");
  (void)frame(milliseconds(90));
  EXPECT_EQ(player.log->plays.size(), 2u);
  EXPECT_TRUE(gui.audio.footsteps.empty());

  // Leaving keeps the place's music while the world is held, then the title music plays.
  carry_out(*app, UserAction::LeaveToCharacterList{});
  publish(character_list());
  (void)frame(milliseconds(1000));
  EXPECT_EQ(player.log->music_starts.size(), 1u);
  (void)frame(milliseconds(2090));
  ASSERT_EQ(player.log->music_starts.size(), 2u);
  EXPECT_EQ(player.log->music_starts[1].file, player.data_dir / "music/OvridTheme.mp3");
}

}  // namespace
}  // namespace ovrid_gui::app::world_frame_test
