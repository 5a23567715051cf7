// The frame update at the world's border: back at the list after the hold of the frozen world, a
// failed leave, the wait for the own character, and the front screen that each status chooses.

#include <gtest/gtest.h>

#include "app/dispatch.hpp"
#include "app/front_screen.hpp"
#include "app/login_road_fixture.hpp"

namespace ovrid_gui::app::login_road_test {
namespace {

// The snapshot of a character standing in the world.
client::Snapshot in_world_as(std::string name) {
  client::ClientState state = client::ClientState::with_status(client::ClientStatus::InWorld{});
  state.own_character = client::OwnCharacter{};
  state.own_character->name = std::move(name);
  return std::make_shared<const client::ClientState>(std::move(state));
}

client::ClientStatus two_characters() {
  return client::ClientStatus::CharacterList{{{.slot = 0, .name = "Aria", .level = 10, .class_byte = 0x20},
                                              {.slot = 1, .name = "Brin", .level = 20, .class_byte = 0x00}}};
}

class WorldBorder : public LoginRoad {
 protected:
  // At the character list, entered as Aria and standing in the world.
  void enter_as_aria() {
    log_in();
    side.publish(two_characters());
    run_frame();
    carry_out(*app, action::EnterWorld{"Aria"});
    auto command = test::next_command(side);
    ASSERT_TRUE(command && command->is<client::ClientCommand::EnterWorld>());
    command->get_if<client::ClientCommand::EnterWorld>()->reply.send({});
    side.state.publish(in_world_as("Aria"));
    run_frame();
    ASSERT_TRUE(app->session->gui.has_value());
  }

  void answer_leave(std::expected<void, client::StateError> answer) {
    carry_out(*app, action::LeaveToCharacterList{});
    auto command = test::next_command(side);
    ASSERT_TRUE(command && command->is<client::ClientCommand::LeaveToCharacterList>());
    command->get_if<client::ClientCommand::LeaveToCharacterList>()->reply.send(std::move(answer));
  }
};

TEST_F(WorldBorder, BackAtTheListAfterTheHoldTheSelectScreenIsFreeAgain) {
  enter_as_aria();
  app->select_screen.chosen_name = "Aria";
  answer_leave({});
  side.publish(two_characters());
  run_frame();
  // The world stays on screen for its hold, even with the list already there.
  EXPECT_TRUE(app->session->frozen_snapshot);
  EXPECT_TRUE(app->session->gui.has_value());
  app->session->frozen_at -= std::chrono::seconds(3);
  const shell::Frame frame = run_frame();
  EXPECT_FALSE(app->session->gui.has_value());
  EXPECT_FALSE(app->session->frozen_snapshot);
  EXPECT_FALSE(app->session->entering_name);
  EXPECT_FALSE(app->select_screen.chosen_name);
  // Repainted at the select screen's pace again, not the world's.
  ASSERT_TRUE(frame.repaints().due());
  EXPECT_GE(*frame.repaints().due() - frame.now(), std::chrono::milliseconds(100));

  // The other character can be entered at once.
  carry_out(*app, action::EnterWorld{"Brin"});
  auto command = test::next_command(side);
  ASSERT_TRUE(command && command->is<client::ClientCommand::EnterWorld>());
  EXPECT_EQ(command->get_if<client::ClientCommand::EnterWorld>()->name, "Brin");
}

TEST_F(WorldBorder, AFailedLeaveLetsGoOfTheFrozenWorld) {
  enter_as_aria();
  answer_leave(std::unexpected(client::StateError{client::StateError::NotInWorld}));
  ASSERT_TRUE(test::wait_until([&] {
    run_frame();
    return !app->session->frozen_snapshot;
  }));
  EXPECT_TRUE(app->session->gui.has_value());
}

TEST_F(WorldBorder, TheWorldWaitsForTheOwnCharacter) {
  log_in();
  side.publish(client::ClientStatus::InWorld{});
  run_frame();
  EXPECT_FALSE(app->session->gui.has_value());
  side.state.publish(in_world_as("Aria"));
  run_frame();
  EXPECT_TRUE(app->session->gui.has_value());
}


TEST(FrontScreen, ChoiceFollowsTheSessionAndTheStatus) {
  const client::ClientStatus connecting = client::ClientStatus::Connecting{};
  const client::ClientStatus list = client::ClientStatus::CharacterList{};
  const client::ClientStatus world = client::ClientStatus::InWorld{};
  const client::ClientStatus stopped = client::ClientStatus::Stopped{};
  struct Case {
    app::FrontInputs inputs;
    FrontScreen screen;
  };
  const Case cases[] = {
      {{false, false, false, false, nullptr}, FrontScreen::Login},
      {{true, false, false, false, nullptr}, FrontScreen::Login},
      {{true, false, false, false, &connecting}, FrontScreen::Connecting},
      {{true, false, false, true, &connecting}, FrontScreen::EnteringOverlay},
      {{true, false, false, false, &stopped}, FrontScreen::Connecting},
      {{true, false, false, true, &list}, FrontScreen::CharacterSelect},
      {{true, false, false, false, &world}, FrontScreen::Nothing},
      {{true, true, false, false, &world}, FrontScreen::World},
      {{true, true, true, false, &list}, FrontScreen::World},
  };
  for (const Case& c : cases) EXPECT_EQ(app::choose_front_screen(c.inputs), c.screen);
}

}  // namespace
}  // namespace ovrid_gui::app::login_road_test
