#pragma once
// The frame update along the login road, against a client whose session side the test plays:
// the application without a window, its client starter recording the account it was given.

#include <gtest/gtest.h>
#include <imgui.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/app.hpp"
#include "app/fonts.hpp"
#include "app/session/session_fixture.hpp"

namespace ovrid_gui::app::login_road_test {

using namespace vocab;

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
    // Without the update task that a build with an update platform starts on entering: the
    // commands the tests take are the road's own.
    app->update_mode = UpdateMode::NoPlatform;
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

}  // namespace ovrid_gui::app::login_road_test
