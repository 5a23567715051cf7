// The frame update with a character in the world, on a GUI context without a window, against a
// client whose session side the test plays: when the interface state is built and dropped, the
// order of the in-world steps, the outcomes the frame handles itself, what each user action does,
// and the switches written to "states.toml". Time is the frame's own, chosen by the test.

#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>

#include "app/app.hpp"
#include "app/dispatch.hpp"
#include "app/fonts.hpp"
#include "kit/temp_folder.hpp"
#include "sound/fake_output.hpp"
#include "world/gui_fixture.hpp"
#include "app/session/session_fixture.hpp"
#include "panels/map_names.hpp"

namespace ovrid_gui::app {

using vocab::ActionOutcome;
using vocab::UserAction;
using world::GuiState;
using world::OpenNpcWindow;
using ovrid_client::client::ClientState;
using vocab::GateMove;
using vocab::PickUpResult;
using namespace vocab;

namespace {

namespace client = ovrid_client::client;
using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;
using test::Effect;
using test::gold;
using test::line;
using test::nothing;
using test::red;

class WorldFrame : public testing::TempDirTest {
 protected:
  static void SetUpTestSuite() {
    gui_context_ = ImGui::CreateContext();
    ImGui::GetIO().IniFilename = nullptr;
    install_fonts();
  }
  static void TearDownTestSuite() { ImGui::DestroyContext(gui_context_); }

  void SetUp() override {
    TempDirTest::SetUp();
    system_.cwd = root();
    make_app();
  }

  // A new application with a session over the test's client, and no states file.
  void make_app() {
    app.reset();
    std::filesystem::remove(root() / config::states_file_name);
    StartUp start_up;
    start_up.runtime = std::move(*Runtime::start(2));
    start_up.server = "127.0.0.1:9";
    app = std::make_unique<App>(std::move(start_up), std::nullopt);
    app->system = &system_;
    app->auth_file = root() / "kestro-auth.txt";
    app->client_starter = [](client::ClientConfig, asio::any_io_executor) {
      return std::expected<session::ClientHandle, client::ClientError>(
          std::unexpected(client::ClientError::bad_config("no server in tests")));
    };
    app->session.emplace(side.client, session::LoginToSave{}, app->runtime->executor());
  }

  void publish(ClientState state) { side.state.publish(std::make_shared<const ClientState>(std::move(state))); }

  static client::OwnCharacter own(std::string name) {
    client::OwnCharacter character;
    character.name = std::move(name);
    character.map = 2;
    character.x = 130;
    character.y = 131;
    return character;
  }
  static ClientState in_world(std::optional<std::string> own_name) {
    ClientState state = ClientState::with_status(client::ClientStatus::InWorld{});
    if (own_name) state.own_character = own(*own_name);
    return state;
  }
  static ClientState character_list() { return ClientState::with_status(client::ClientStatus::CharacterList{}); }

  // One frame at `after` past the test's start.
  shell::Frame frame(Clock::duration after = {}) {
    shell::WindowState window;
    window.physical = {800, 600};
    context_.set_window_state(window);
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {800, 600};
    io.DeltaTime = 1.0f / 60.0f;
    io.MousePos = {-FLT_MAX, -FLT_MAX};
    shell::Frame shell_frame(t0 + after);
    ImGui::NewFrame();
    app->update(context_, shell_frame);
    ImGui::Render();
    return shell_frame;
  }

  // The character in the world with its interface state.
  GuiState& enter() {
    publish(in_world("Aria"));
    (void)frame();
    EXPECT_TRUE(app->session->gui);
    return *app->session->gui;
  }

  void post(ActionOutcome outcome) { (void)app->session->app_messages_tx.send(std::move(outcome)); }

  [[nodiscard]] config::Char saved(std::string_view name) const { return config::load_char(name, system_); }

  static inline ImGuiContext* gui_context_ = nullptr;
  shell::Context context_{gui_context_};
  const Clock::time_point t0 = Clock::now();
  ovrid_client::test::SessionSide side = ovrid_client::test::make_session_side();
  testing::FakeSystem system_;
  std::unique_ptr<App> app;
};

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
  gui.enqueue_sound("eGem.wav");
  gui.audio.sounds2.push_back({"eMix.wav", 0.5f});
  gui.queue_sound("eBreak.wav");
  app->update_status->set_state({});
  post(ActionOutcome::Whisper{{}, "Bors", "早"});
  (void)frame(milliseconds(30));
  EXPECT_FALSE(app->session->hunt_task);  // the trade stops it
  EXPECT_FALSE(gui.update.restart_asked);
  EXPECT_TRUE(gui.audio.sounds.empty() && gui.audio.sounds2.empty() && gui.audio.sounds_to_stop.empty());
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

// What each of the 63 actions does to a session in the world with a hunt running.
struct Does {
  bool task = false;         // starts one tracked task
  bool stops_hunt = false;   // the running hunt is aborted
  bool starts_hunt = false;  // a new hunt replaces it
  bool saves = false;        // the switches reach "states.toml"
  bool ends_session = false;
  bool exits = false;
  bool freezes = false;      // the world is held on screen
};

Does expected_of(std::size_t number) {
  if (number == 1 || number == 59) return {.ends_session = true};
  if ((number >= 7 && number <= 12) || (number >= 27 && number <= 30)) return {.task = true, .stops_hunt = true};
  if (number == 13) return {.starts_hunt = true};
  if (number == 54) return {.starts_hunt = true, .saves = true};  // auto-hunt on resumes at once
  if (number >= 55 && number <= 57) return {.saves = true};
  if (number == 58) return {.task = true, .stops_hunt = true, .freezes = true};
  if (number == 60 || number == 61) return {.stops_hunt = true, .exits = true, .freezes = true};
  if (number == 0 || number == 62) return {};  // the test's client cannot start; no update platform
  return {.task = true};
}

TEST_F(WorldFrame, EveryActionDoesWhatItsNumberSays) {
  const auto run = [&]<std::size_t I>() {
    make_app();
    (void)enter();
    app->session->start_hunt(vocab::HuntMode::from_bits(0x1000005), false);
    // Its target is nowhere: once halted, the hunt ends and leaves only its slot behind. Halts
    // that earlier sessions' hunts left queued are answered into nothing.
    ASSERT_TRUE(test::wait_until([&] {
      while (auto command = side.take_command()) {
        if (auto* halt = command->get_if<client::ClientCommand::Halt>()) halt->reply.send(client::HaltAcknowledged{});
      }
      return app->session->running_count() == 0;
    })) << "action " << I;
    const std::size_t tracked = app->session->tracked_count();
    const std::uint64_t starts = app->session->hunt_starts;
    carry_out(*app, UserAction{std::variant_alternative_t<I, UserAction::Variant>{}});
    const Does does = expected_of(I);
    const std::string name = "action " + std::to_string(I);
    if (does.ends_session) {
      EXPECT_FALSE(app->session) << name;
      return;
    }
    ASSERT_TRUE(app->session) << name;
    const bool spawned = does.task || does.starts_hunt;
    EXPECT_EQ(app->session->tracked_count(), spawned ? 1u : tracked) << name;
    EXPECT_EQ(app->session->hunt_task.has_value(), !does.stops_hunt) << name;
    EXPECT_EQ(app->session->hunt_starts, starts + (does.starts_hunt ? 1 : 0)) << name;
    EXPECT_EQ(app->exit_requested, does.exits) << name;
    EXPECT_EQ(app->restart_requested, I == 61) << name;
    EXPECT_EQ(saved("Aria").music.has_value(), does.saves) << name;
    EXPECT_EQ(app->session->frozen_snapshot.has_value(), does.freezes) << name;
  };
  [&]<std::size_t... I>(std::index_sequence<I...>) {
    (run.template operator()<I>(), ...);
  }(std::make_index_sequence<std::variant_size_v<UserAction::Variant>>{});
}

TEST_F(WorldFrame, AHuntStoppingActionAbortsTheHuntMidSwingAndItsLateAnswerPostsNothing) {
  (void)enter();
  ClientState state = in_world("Aria");
  ovrid_client::world::Monster spider;
  spider.id = 0x0101;
  spider.map = 2;
  spider.x = 131;
  spider.y = 131;
  state.monsters.push_back(spider);
  publish(state);
  (void)side.terrain->insert(2, std::make_shared<const ovrid_client::terrain::TerrainGrid>());
  app->session->start_hunt(vocab::HuntMode::from_bits(0x2000000), true);
  const TaskHandle hunt = app->session->hunt_task->task;
  auto swing = test::next_command(side);
  ASSERT_TRUE(swing && swing->is<client::ClientCommand::Attack>());

  carry_out(*app, UserAction::MoveGate{131, 131});
  EXPECT_FALSE(app->session->hunt_task);
  swing->get_if<client::ClientCommand::Attack>()->reply.send(std::unexpected(client::AttackError::NotInWorld));
  ASSERT_TRUE(test::wait_until([&] { return hunt.finished(); }));
  while (auto posted = app->session->app_messages.try_receive()) {
    EXPECT_FALSE(std::holds_alternative<ActionOutcome::HuntEnded>(posted->v));
  }
}

TEST_F(WorldFrame, EverySwitchIsWrittenToTheStatesFile) {
  (void)enter();
  carry_out(*app, UserAction::ToggleMusic{});
  EXPECT_EQ(saved("Aria").music, false);
  carry_out(*app, UserAction::ToggleSound{});
  carry_out(*app, UserAction::TogglePk{});
  carry_out(*app, UserAction::ToggleMusic{});
  const config::Char table = saved("Aria");
  EXPECT_EQ(table.music, true);
  EXPECT_EQ(table.sound, false);
  EXPECT_EQ(table.pk, true);
  EXPECT_EQ(table.auto_hunt, false);

  // On, the switch resumes a hunt at once; off, it ends whichever hunt runs.
  carry_out(*app, UserAction::ToggleAutoHunt{});
  EXPECT_EQ(saved("Aria").auto_hunt, true);
  EXPECT_TRUE(app->session->hunt_task);
  carry_out(*app, UserAction::ToggleAutoHunt{});
  EXPECT_EQ(saved("Aria").auto_hunt, false);
  EXPECT_FALSE(app->session->hunt_task);
}

TEST_F(WorldFrame, PkOffEndsAHuntOnAPeacefulPlayerOnly) {
  (void)enter();
  app->pk = true;
  ClientState players = in_world("Aria");
  players.players.push_back(ovrid_client::world::Player{.name = "Bors", .id = 7, .state = 5});
  players.players.push_back(ovrid_client::world::Player{.name = "Cid", .id = 8, .state = 4});
  publish(players);
  const std::uint32_t on_player = 0x1000000 | 1u << 16;
  app->session->start_hunt(vocab::HuntMode::from_bits(on_player | 7), false);
  carry_out(*app, UserAction::TogglePk{});
  EXPECT_TRUE(app->session->hunt_task);
  carry_out(*app, UserAction::TogglePk{});  // on again: nothing to end
  app->session->start_hunt(vocab::HuntMode::from_bits(on_player | 8), false);
  carry_out(*app, UserAction::TogglePk{});
  EXPECT_FALSE(app->session->hunt_task);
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
  gui.enqueue_sound("pGetItem.wav");
  gui.audio.sounds2.push_back({"eGem.wav", 0.5f});
  (void)frame(milliseconds(30));
  (void)frame(milliseconds(60));
  EXPECT_EQ(player.log->plays.size(), 2u);
  app->sound_on = false;
  gui.enqueue_sound("pGetItem.wav");
  (void)frame(milliseconds(90));
  EXPECT_EQ(player.log->plays.size(), 2u);
  EXPECT_TRUE(gui.audio.sounds.empty());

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
}  // namespace ovrid_gui::app
