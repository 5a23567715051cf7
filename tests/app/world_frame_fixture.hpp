#pragma once
// The frame update with a character in the world, on a GUI context without a window, against a
// client whose session side the test plays. Time is the frame's own, chosen by the test.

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

namespace ovrid_gui::app::world_frame_test {

using vocab::ActionOutcome;
using vocab::UserAction;
using world::GuiState;
using npc::OpenNpcWindow;
using ovrid_client::client::ClientState;
using vocab::GateMove;
using vocab::PickUpResult;
using namespace vocab;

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
    // A build with an update platform starts its update task on entering, which asks the client
    // of its own accord; the steps here are the frame's without it.
    app->update_mode = UpdateMode::NoPlatform;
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

}  // namespace ovrid_gui::app::world_frame_test
