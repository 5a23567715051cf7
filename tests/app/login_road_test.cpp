// The frame update along the login road: a submit starts a session on a client the test plays,
// cancel and a stop return to the form, the login is saved once, and exit waits for the stop.

#include <gtest/gtest.h>
#include <imgui.h>

#include <filesystem>

#include "app/app.hpp"
#include "app/dispatch.hpp"
#include "app/fonts.hpp"
#include "app/front_screen.hpp"
#include "app/session/session_fixture.hpp"

namespace ovrid_gui::app {

using namespace vocab;

namespace {

namespace client = ovrid_client::client;
using ovrid_client::test::make_session_side;
using ovrid_client::test::SessionSide;

class LoginRoad : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    gui_ = ImGui::CreateContext();
    ImGui::GetIO().IniFilename = nullptr;  // no imgui.ini left in the working folder
    install_fonts();
  }
  static void TearDownTestSuite() { ImGui::DestroyContext(gui_); }

  void SetUp() override {
    auth_dir = std::filesystem::temp_directory_path() /
               ("kestro-login-road-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(auth_dir);
    StartUp start_up;
    start_up.runtime = std::move(*Runtime::start(2));
    start_up.server = "127.0.0.1:44405";
    app = std::make_unique<App>(std::move(start_up), std::nullopt);
    app->auth_file = auth_dir / "kestro-auth.txt";
    app->login_form.account = "hero";
    app->login_form.password = "secret";
    app->client_starter = [this](client::ClientConfig config, asio::any_io_executor) {
      started_with = config.account;
      return std::expected<std::shared_ptr<client::Client>, client::ClientError>(std::exchange(side.client, nullptr));
    };
  }
  void TearDown() override {
    app.reset();
    std::filesystem::remove_all(auth_dir);
  }

  shell::Frame run_frame() {
    shell::WindowState window;
    window.physical = {800, 600};
    context_.set_window_state(std::move(window));
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {800, 600};
    io.DeltaTime = 1.0f / 60.0f;
    shell::Frame frame(shell::Clock::now());
    ImGui::NewFrame();
    app->update(context_, frame);
    ImGui::Render();
    return frame;
  }

  void log_in() {
    carry_out(*app, action::StartSession{});
    ASSERT_TRUE(app->session);
  }

  static inline ImGuiContext* gui_ = nullptr;
  shell::Context context_{gui_};
  SessionSide side = make_session_side();
  std::unique_ptr<App> app;
  std::filesystem::path auth_dir;
  std::string started_with;
};

TEST_F(LoginRoad, SubmitStartsOneClientForTheFormsAccount) {
  log_in();
  EXPECT_EQ(started_with, "hero");
  run_frame();
  EXPECT_TRUE(app->session);
}

TEST_F(LoginRoad, CancelReturnsToTheForm) {
  log_in();
  const std::weak_ptr<client::Client> watched = app->session->client;
  run_frame();
  carry_out(*app, action::EndSession{});
  EXPECT_FALSE(app->session);
  EXPECT_TRUE(watched.expired());
  run_frame();
  EXPECT_FALSE(app->update_notice);
}

TEST_F(LoginRoad, StopWithAReasonLeavesItsTextAndNoSession) {
  log_in();
  side.stop(client::ClientStopReason{"%s%n", client::DisconnectReason::WrongPassword});
  run_frame();
  EXPECT_FALSE(app->session);
  EXPECT_EQ(app->update_notice, "密码错误");
  // Retry: a new client, the notice cleared.
  side = make_session_side();
  log_in();
  EXPECT_FALSE(app->update_notice);
}

TEST_F(LoginRoad, TheLoginIsSavedOnceTheListShowsAndOnlyOnce) {
  log_in();
  run_frame();
  EXPECT_FALSE(std::filesystem::exists(app->auth_file));
  side.publish(client::ClientStatus::CharacterList{});
  run_frame();
  EXPECT_EQ(login::load_saved_login(app->auth_file), (login::SavedLogin{"hero", "secret"}));
  std::filesystem::remove(app->auth_file);
  side.publish(client::ClientStatus::Connecting{});
  run_frame();
  side.publish(client::ClientStatus::CharacterList{});
  run_frame();
  EXPECT_FALSE(std::filesystem::exists(app->auth_file));
}

TEST_F(LoginRoad, ExitWaitsForTheStopAndTheHoldOfTheFrozenWorld) {
  log_in();
  run_frame();
  carry_out(*app, action::Exit{});
  auto command = test::next_command(side);
  ASSERT_TRUE(command);
  EXPECT_TRUE(command->is<client::ClientCommand::Quit>());
  EXPECT_TRUE(run_frame().commands().empty());
  side.stop();
  EXPECT_TRUE(run_frame().commands().empty());  // the frozen world shows for 2 s
  app->session->frozen_at -= std::chrono::seconds(3);
  EXPECT_EQ(run_frame().commands(), std::vector{shell::ViewportCommand::Close});
}

TEST_F(LoginRoad, TheCloseButtonEndsTheSessionInOrderWithAHardLimit) {
  EXPECT_TRUE(app->close_now());  // nothing to end
  app->exit_requested = false;

  log_in();
  run_frame();
  EXPECT_FALSE(app->close_now());
  EXPECT_FALSE(app->close_now());  // a second click asks nothing more
  auto command = test::next_command(side);
  ASSERT_TRUE(command);
  EXPECT_TRUE(command->is<client::ClientCommand::Quit>());
  EXPECT_FALSE(side.take_command());
  // The client never stops: the window waits, but not past the limit.
  EXPECT_TRUE(run_frame().commands().empty());
  app->exit_requested_at -= EXIT_LIMIT - std::chrono::seconds(1);
  EXPECT_TRUE(run_frame().commands().empty());
  app->exit_requested_at -= std::chrono::seconds(1);
  EXPECT_EQ(run_frame().commands(), std::vector{shell::ViewportCommand::Close});
}

TEST_F(LoginRoad, EnteringSetsTheNameBeforeTheTaskRuns) {
  log_in();
  side.publish(client::ClientStatus::CharacterList{});
  run_frame();
  carry_out(*app, action::EnterWorld{"Aria"});
  EXPECT_EQ(app->session->entering_name, "Aria");
  auto command = test::next_command(side);
  ASSERT_TRUE(command);
  command->get_if<client::ClientCommand::EnterWorld>()->reply.send(
      std::unexpected(client::EnterError(client::EnterError::NoSuchCharacter)));
  ASSERT_TRUE(test::wait_until([&] {
    run_frame();
    return !app->session->entering_name;
  }));
}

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
}  // namespace ovrid_gui::app
