// The update task as the application runs it, frame by frame on a GUI context without a window,
// against a client whose session side the test plays and a program folder of the release
// fixture: which task entering the world starts, the road from the announcement to the restart
// through the notice's buttons, the automatic-update question, and the restart window.

#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>

#include "app/app.hpp"
#include "client_harness.hpp"
#include "config/settings.hpp"
#include "update/ui/headless_gui.hpp"
#include "update/task/task_fixture.hpp"

namespace ovrid_gui::update::testing {
namespace {

namespace client = ovrid_client::client;
using vocab::UserAction;
using Clock = std::chrono::steady_clock;
using Command = client::ClientCommand;

const ImVec2 screen{800, 600};
const ImVec2 nowhere{-1000, -1000};

class AppUpdate : public ProgramFolder {
 protected:
  static void SetUpTestSuite() { testing::HeadlessGui::open(); }
  static void TearDownTestSuite() { testing::HeadlessGui::close(); }

  void SetUp() override {
    ProgramFolder::SetUp();
    system_.cwd = root();
    make_app(app::UpdateMode::Install, false);
  }
  void TearDown() override {
    app.reset();
    ProgramFolder::TearDown();
  }

  // A new application whose session runs over the test's client, with this test's program as
  // the updater sees it; `auto_update` as the settings file gave it.
  void make_app(app::UpdateMode mode, std::optional<bool> auto_update) {
    app.reset();
    side = ovrid_client::test::make_session_side();
    app::StartUp start_up;
    start_up.runtime = std::move(*app::Runtime::start(2));
    start_up.auto_update = auto_update;
    app = std::make_unique<app::App>(std::move(start_up), std::nullopt);
    app->system = &system_;
    app->auth_file = root() / "kestro-auth.txt";
    app->update_host = host;
    app->update_mode = mode;
    app->update_timing = shrunk_timing();
    app->session.emplace(side.client, app::session::LoginToSave{}, app->runtime->executor());
  }

  // One frame with the pointer at `at`, its button held when `down`, Escape held when `escape`.
  void frame(ImVec2 at = nowhere, bool down = false, bool escape = false) {
    shell::WindowState window;
    window.physical = {800, 600};
    context_.set_window_state(window);
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = screen;
    io.DeltaTime = 1.0f / 60.0f;
    io.MousePos = at;
    io.MouseDown[0] = down;
    io.KeysDown[ImGui::GetKeyIndex(ImGuiKey_Escape)] = escape;
    shell::Frame shell_frame(Clock::now());
    ImGui::NewFrame();
    app->update(context_, shell_frame);
    ImGui::Render();
  }
  void click(ImVec2 at) {
    frame(at);
    frame(at, true);
    frame(at);
  }
  void press_escape() {
    frame(nowhere, false, true);
    frame();
  }

  void enter_world() {
    client::ClientState state = client::ClientState::with_status(client::ClientStatus::InWorld{});
    state.own_character.emplace();
    state.own_character->name = "Aria";
    side.state.publish(std::make_shared<const client::ClientState>(std::move(state)));
    frame();
    ASSERT_TRUE(app->session->gui);
  }
  [[nodiscard]] world::GuiState& gui() const { return *app->session->gui; }

  // Answers every command the client queued: offer requests with `answer`, part requests from
  // `release`. Frames go on meanwhile, until `done` holds.
  [[nodiscard]] bool serve_until(const std::function<bool()>& done) {
    return wait_until([&] {
      while (auto command = side.take_command()) {
        if (auto* ask = command->get_if<Command::AskUpdate>()) {
          queries.push_back(ask->query);
          ask->reply.send(answer);
        } else if (auto* part = command->get_if<Command::FetchUpdate>()) {
          part_offsets.push_back(part->offset);
          const auto& bytes = release.download;
          const std::size_t begin = std::min<std::size_t>(part->offset, bytes.size());
          const std::size_t end = std::min<std::size_t>(begin + release.offer.chunk_size, bytes.size());
          part->reply.send(std::vector<std::uint8_t>(bytes.begin() + begin, bytes.begin() + end));
        }
      }
      frame();
      return done();
    });
  }
  [[nodiscard]] bool phase_is(UpdatePhase phase) const { return app->session->gui->update.phase.phase == phase; }

  [[nodiscard]] std::vector<std::string> gold_lines() const {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < gui().log.size(); ++i) {
      EXPECT_EQ(gui().log[i].colour, feedback::LOG_GOLD) << gui().log[i].text;
      lines.push_back(gui().log[i].text);
    }
    return lines;
  }

  // The middle of the notice in the top right corner.
  [[nodiscard]] ImVec2 notice() const { return {screen.x - 8 - 6, 8 + ImGui::GetFrameHeight() / 2}; }
  [[nodiscard]] static const ImGuiWindow* shown_window(const char* name) {
    const ImGuiWindow* window = ImGui::FindWindowByName(name);
    return window != nullptr && window->Active ? window : nullptr;
  }
  // No modal window left open: one that is only no longer drawn stays open for a few frames.
  [[nodiscard]] static bool no_modal() { return ImGui::GetCurrentContext()->OpenPopupStack.empty(); }
  // The middle of the restart window's "重启" button, the first of its bottom row.
  [[nodiscard]] static ImVec2 restart_button() {
    const ImGuiWindow* window = shown_window("restart-update");
    EXPECT_NE(window, nullptr);
    if (window == nullptr) return nowhere;
    const ImGuiStyle& style = ImGui::GetStyle();
    return {window->Pos.x + style.WindowPadding.x + 8,
            window->Pos.y + window->Size.y - style.WindowPadding.y - ImGui::GetFrameHeight() / 2};
  }

  shell::Context context_{HeadlessGui::context()};
  ovrid_gui::testing::FakeSystem system_;
  ovrid_client::test::SessionSide side = ovrid_client::test::make_session_side();
  std::unique_ptr<app::App> app;
  Release release = make_release(key, filler(3'000), {0, 2, 4}, 1'000);
  std::expected<client::UpdateAnswer, client::UpdateServiceError> answer =
      client::UpdateAnswer{client::UpdateAnswer::Kind::Offered, release.offer.version, release.offer};
  std::vector<client::UpdateQuery> queries;
  std::vector<std::uint32_t> part_offsets;
};

// What becomes of one offer tells the mode the task was started in.
TEST_F(AppUpdate, EnteringTheWorldStartsTheTaskInTheModeTheSettingsChoose) {
  struct Case {
    const char* what;
    app::UpdateMode ability;
    std::optional<bool> auto_update;
    UpdatePhase phase;           // once the offer has been answered
    std::vector<std::string> texts;
  };
  const BuildVersion running = host.running;
  // The download comes last: the build it leaves ready would be reported as such in every mode.
  const Case cases[] = {
      {"asks first", app::UpdateMode::Install, false, UpdatePhase::Offered, {offer_text({0, 2, 4}, running)}},
      {"cannot install", app::UpdateMode::AnnounceOnly, std::nullopt, UpdatePhase::WebsiteOnly,
       {"发现新版本 0.2.4（当前 0.2.3），请到官网下载"}},
      {"downloads on its own", app::UpdateMode::Install, true, UpdatePhase::Ready,
       {download_text({0, 2, 4}, running), installed_text({0, 2, 4})}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    make_app(c.ability, c.auto_update);
    queries.clear();
    enter_world();
    // The task's lines reach the log a frame or more after its phase shows.
    ASSERT_TRUE(serve_until([&] { return phase_is(c.phase) && gui().log.size() >= c.texts.size(); }));
    EXPECT_EQ(queries, (std::vector{client::UpdateQuery{running, std::string(test_platform)}}));
    EXPECT_EQ(gold_lines(), c.texts);
    EXPECT_FALSE(app->update_choice_pending);
  }

  make_app(app::UpdateMode::NoPlatform, true);
  enter_world();
  EXPECT_FALSE(app->session->update_task);
}

TEST_F(AppUpdate, TheBackgroundDownloadButtonTakesUpTheOfferAndTheBuildIsMadeReady) {
  enter_world();
  ASSERT_TRUE(serve_until([&] { return phase_is(UpdatePhase::Offered); }));
  EXPECT_TRUE(part_offsets.empty());

  click(notice());
  EXPECT_EQ(app->update_status->phase().phase, UpdatePhase::Idle) << "the offer is withdrawn at once";
  ASSERT_TRUE(serve_until([&] { return phase_is(UpdatePhase::Ready); }));
  EXPECT_EQ(queries.size(), 2u);
  const std::size_t parts = (release.download.size() + 999) / 1'000;
  ASSERT_EQ(part_offsets.size(), parts);
  for (std::size_t i = 0; i < parts; ++i) EXPECT_EQ(part_offsets[i], i * 1'000);
  EXPECT_EQ(gold_lines(), (std::vector{offer_text({0, 2, 4}, host.running), download_text({0, 2, 4}, host.running),
                                       installed_text({0, 2, 4})}));
  EXPECT_TRUE(std::filesystem::exists(beside(".new")));
}

TEST_F(AppUpdate, TheAutomaticUpdateQuestionWaitsForTheWorldAndItsAnswerIsKept) {
  make_app(app::UpdateMode::Install, std::nullopt);
  frame();
  EXPECT_TRUE(no_modal()) << "not before the world";
  enter_world();
  frame();
  EXPECT_TRUE(app->update_choice_pending);
  EXPECT_FALSE(app->session->update_task);
  EXPECT_TRUE(shown_window("auto-update"));

  press_escape();  // closing counts as no
  EXPECT_TRUE(no_modal());
  EXPECT_FALSE(app->update_choice_pending);
  EXPECT_EQ(app->auto_update, false);
  EXPECT_EQ(config::load(system_).update.auto_update, false) << "the next start does not ask";
  ASSERT_TRUE(serve_until([&] { return phase_is(UpdatePhase::Offered); })) << "the task asks first";
}

TEST_F(AppUpdate, TheRestartWindowShowsWhileTheBuildIsReadyAndOnlyItsRestartButtonRestarts) {
  app->update_status->set_state({UpdatePhase::Ready, 0, {0, 2, 4}});  // the task is not answered
  enter_world();
  frame();
  EXPECT_TRUE(no_modal());

  click(notice());
  frame();
  EXPECT_TRUE(shown_window("restart-update"));
  press_escape();
  EXPECT_TRUE(no_modal());
  EXPECT_TRUE(phase_is(UpdatePhase::Ready)) << "the notice stays";

  click(notice());
  frame();
  ASSERT_TRUE(shown_window("restart-update"));
  app->update_status->set_state({});  // the build went away meanwhile
  frame();
  EXPECT_TRUE(no_modal()) << "gone in the next frame";
  EXPECT_FALSE(gui().update.restart_asked);
  EXPECT_FALSE(app->exit_requested);

  app->update_status->set_state({UpdatePhase::Ready, 0, {0, 2, 4}});
  frame();
  click(notice());
  frame();
  click(restart_button());
  EXPECT_TRUE(app->restart_requested);
  EXPECT_TRUE(app->exit_requested);
  frame();
  EXPECT_TRUE(no_modal());
}

}  // namespace
}  // namespace ovrid_gui::update::testing
