// The frame update with a character in the world: what each user action does.

#include <utility>
#include <variant>
#include <vector>

#include "app/dispatch.hpp"
#include "app/session/session_fixture.hpp"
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

}  // namespace
}  // namespace ovrid_gui::app::world_frame_test
