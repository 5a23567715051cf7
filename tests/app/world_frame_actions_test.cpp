// The frame update with a character in the world: what each user action does, and the switches
// written to "states.toml".

#include <utility>
#include <variant>
#include <vector>

#include "app/world_frame_fixture.hpp"

namespace ovrid_gui::app::world_frame_test {
namespace {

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
  // One default of each action, made by the index; the checks run once for all of them.
  const std::vector<UserAction> every_action = []<std::size_t... I>(std::index_sequence<I...>) {
    return std::vector<UserAction>{UserAction{std::variant_alternative_t<I, UserAction::Variant>{}}...};
  }(std::make_index_sequence<std::variant_size_v<UserAction::Variant>>{});
  const auto run = [&](std::size_t I) {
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
    carry_out(*app, every_action[I]);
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
  for (std::size_t i = 0; i < every_action.size(); ++i) run(i);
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
    EXPECT_FALSE(posted->is<ActionOutcome::HuntEnded>());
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

}  // namespace
}  // namespace ovrid_gui::app::world_frame_test
