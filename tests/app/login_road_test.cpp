// The frame update along the login road: a submit starts a session on a client the test plays,
// cancel and a stop return to the form, the login is saved once, and exit waits for the stop.

#include <gtest/gtest.h>

#include "app/dispatch.hpp"
#include "app/front_screen.hpp"
#include "app/login_road_fixture.hpp"

namespace ovrid_gui::app::login_road_test {
namespace {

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

}  // namespace
}  // namespace ovrid_gui::app::login_road_test
