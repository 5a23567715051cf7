/*
 * Drives the application's frame update by hand: one ImGui context for the whole suite, a fresh
 * App for each test, and client states that the test publishes itself. A test publishes a state or
 * posts an outcome, and the next call of frame() picks it up in one update at a chosen time.
 * enter() does both steps and returns the interface state which that update built.
 */
#include "app/world_frame_fixture.hpp"

#include <imgui.h>

#include <cfloat>
#include <filesystem>
#include <utility>

#include "app/fonts.hpp"

namespace ovrid_gui::app::world_frame_test {

WorldFrame::WorldFrame() = default;
WorldFrame::~WorldFrame() = default;

void WorldFrame::SetUpTestSuite() {
  // Must run before a fixture is constructed, because the `context_` member is initialised from
  // this pointer.
  gui_context_ = ImGui::CreateContext();
  // With no file name, ImGui neither loads nor saves window settings, so one run can't influence
  // the next.
  ImGui::GetIO().IniFilename = nullptr;
  install_fonts();
}

void WorldFrame::TearDownTestSuite() { ImGui::DestroyContext(gui_context_); }

void WorldFrame::SetUp() {
  TempDirTest::SetUp();
  system_.cwd = root();
  make_app();
}

void WorldFrame::make_app() {
  // The old application goes before its states file does. References into its session, such as the
  // one enter() returned, dangle from here on.
  app.reset();
  std::filesystem::remove(root() / config::states_file_name);
  StartUp start_up;
  start_up.runtime = std::move(*Runtime::start(2));
  start_up.server = "127.0.0.1:9";
  app = std::make_unique<App>(std::move(start_up), std::nullopt);
  app->system = &system_;
  app->auth_file = root() / "kestro-auth.txt";
  // A build with an update platform starts its update task on entering, which asks the client
  // of its own accord; the steps here are the frame's without it.
  app->update_mode = UpdateMode::NoPlatform;
  // Starting a client fails at once, so a step that logs in again gets an error instead of a
  // connection.
  app->client_starter = [](client::ClientConfig, asio::any_io_executor) {
    return std::expected<session::ClientHandle, client::ClientError>(
        std::unexpected(client::ClientError::bad_config("no server in tests")));
  };
  // The session is put in place without a login. `side` outlives the application, so after a
  // second make_app() it may still hold commands queued by the earlier session.
  app->session.emplace(side.client, session::LoginToSave{}, app->runtime->executor());
}

void WorldFrame::publish(ClientState state) { side.state.publish(std::make_shared<const ClientState>(std::move(state))); }

client::OwnCharacter WorldFrame::own(std::string name) {
  client::OwnCharacter character;
  character.name = std::move(name);
  character.map = 2;
  character.x = 130;
  character.y = 131;
  return character;
}

ClientState WorldFrame::in_world(std::optional<std::string> own_name) {
  ClientState state = ClientState::with_status(client::ClientStatus::InWorld{});
  if (own_name) state.own_character = own(*own_name);
  return state;
}

ClientState WorldFrame::character_list() { return ClientState::with_status(client::ClientStatus::CharacterList{}); }

shell::Frame WorldFrame::frame(Clock::duration after) {
  shell::WindowState window;
  window.physical = {800, 600};
  context_.set_window_state(window);
  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = {800, 600};
  // Fixed, whatever `after` says: ImGui's clock does not follow the test's.
  io.DeltaTime = 1.0f / 60.0f;
  // ImGui's value for no mouse, so nothing is hovered.
  io.MousePos = {-FLT_MAX, -FLT_MAX};
  // `after` counts from `t0`, not from the last frame, so a test with several frames passes
  // growing values.
  shell::Frame shell_frame(t0 + after);
  ImGui::NewFrame();
  app->update(context_, shell_frame);
  ImGui::Render();
  return shell_frame;
}

GuiState& WorldFrame::enter() {
  publish(in_world("Aria"));
  (void)frame();
  EXPECT_TRUE(app->session->gui);
  return *app->session->gui;
}

// The outcome waits in the session's queue until a frame takes it, whereas a test that calls
// route() has it handled at once.
void WorldFrame::post(ActionOutcome outcome) { (void)app->session->app_messages_tx.send(std::move(outcome)); }

config::Char WorldFrame::saved(std::string_view name) const { return config::load_char(name, system_); }

}  // namespace ovrid_gui::app::world_frame_test
