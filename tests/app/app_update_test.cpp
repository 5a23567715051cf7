// The frame update of the application record, run on a GUI context without a window.

#include <gtest/gtest.h>
#include <imgui.h>

#include "app/app.hpp"
#include "app/fonts.hpp"
#include "sound/fake_output.hpp"

namespace ovrid_gui::app {
namespace {

// Drives the application's update frame by frame and reads what it asks of the shell: window
// commands, repaints, zoom and pointer, besides the application's own fields. Small helpers
// describe the window for one frame, and the fixture passes that to the shell context, sets
// ImGui's input by hand, and runs the update between NewFrame and Render. The ImGui context and
// fonts are shared by the suite, while each test has its own shell context and makes its own
// application.
shell::WindowState sized(int width, int height, float native_ppp) {
  shell::WindowState window;
  window.physical = {width, height};
  window.native_ppp = native_ppp;
  return window;
}

shell::WindowState pressing(std::vector<SDL_Keycode> keys, bool fullscreen) {
  shell::WindowState window;
  window.presses = std::move(keys);
  window.fullscreen = fullscreen;
  return window;
}

class AppFrame : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    gui_ = ImGui::CreateContext();
    ImGui::GetIO().IniFilename = nullptr;  // no imgui.ini left in the working folder
    install_fonts();
  }
  static void TearDownTestSuite() { ImGui::DestroyContext(gui_); }

  static std::unique_ptr<App> make_app(std::string username = "", std::optional<login::SavedLogin> saved = {}) {
    StartUp start_up;
    start_up.server = "127.0.0.1:9";
    start_up.username = std::move(username);
    return std::make_unique<App>(std::move(start_up), std::move(saved));
  }

  // One frame as the shell runs it; the pointer at `mouse` (none: outside the window).
  shell::Frame run_frame(App& app, shell::WindowState window = {}, std::optional<ImVec2> mouse = ImVec2{100, 100}) {
    // A zero width means that the caller gave no size; the frame then gets the same 800 by 600 as
    // ImGui's display.
    if (window.physical.width == 0) window.physical = {800, 600};
    context_.set_window_state(std::move(window));
    ImGuiIO& io = ImGui::GetIO();
    // No platform backend fills these in, and ImGui needs the size and the time step before
    // NewFrame.
    io.DisplaySize = {800, 600};
    io.DeltaTime = 1.0f / 60.0f;
    // ImGui takes -FLT_MAX as no mouse position.
    io.MousePos = mouse.value_or(ImVec2{-FLT_MAX, -FLT_MAX});
    shell::Frame frame(shell::Clock::now());
    ImGui::NewFrame();
    app.update(context_, frame);
    // Read after the update has chosen a cursor and before the next NewFrame sets it back to the
    // arrow.
    last_cursor_ = ImGui::GetMouseCursor();
    ImGui::Render();
    return frame;
  }

  static inline ImGuiContext* gui_ = nullptr;
  shell::Context context_{gui_};
  ImGuiMouseCursor last_cursor_ = ImGuiMouseCursor_Arrow;
};

TEST_F(AppFrame, WithoutASessionNothingRepaintsUnasked) {
  auto app = make_app();
  const auto frame = run_frame(*app);
  EXPECT_EQ(frame.repaints().due(), std::nullopt);
  EXPECT_TRUE(frame.commands().empty());
}

// 1600 by 1200 is twice 800 by 600. 1500 by 1100 gives about 1.83 and goes down to 1.5, not up to
// 2. 2400 by 1800 at two pixels per point is 1200 by 900, which is 1.5 again.
TEST_F(AppFrame, TheZoomFollowsTheWindowSize) {
  auto app = make_app();
  run_frame(*app, sized(1600, 1200, 1.0f));
  EXPECT_FLOAT_EQ(context_.zoom_factor(), 2.0f);
  run_frame(*app, sized(1500, 1100, 1.0f));
  EXPECT_FLOAT_EQ(context_.zoom_factor(), 1.5f);
  run_frame(*app, sized(2400, 1800, 2.0f));
  EXPECT_FLOAT_EQ(context_.zoom_factor(), 1.5f);
}

// Two presses in one frame give one command. The direction comes from the window's reported state,
// not from a flag that the key flips.
TEST_F(AppFrame, F11SwitchesFullScreenOncePerFrame) {
  auto app = make_app();
  auto frame = run_frame(*app, pressing({SDLK_F11, SDLK_F11}, false));
  EXPECT_EQ(frame.commands(), std::vector{shell::ViewportCommand::EnterFullscreen});
  frame = run_frame(*app, pressing({SDLK_F11}, true));
  EXPECT_EQ(frame.commands(), std::vector{shell::ViewportCommand::LeaveFullscreen});
}

TEST_F(AppFrame, ExitWithoutASessionClosesAtOnce) {
  auto app = make_app();
  app->exit_requested = true;
  EXPECT_EQ(run_frame(*app).commands(), std::vector{shell::ViewportCommand::Close});
}

// Both requests must be cleared, or the next frame would act on them again.
TEST_F(AppFrame, AFailedRestartIntoANewBuildKeepsTheWindowWithANotice) {
  auto app = make_app();
  app->exit_requested = true;
  app->restart_requested = true;
  EXPECT_TRUE(run_frame(*app).commands().empty());
  EXPECT_FALSE(app->exit_requested);
  EXPECT_FALSE(app->restart_requested);
  EXPECT_EQ(app->update_notice, "更新失败，请到官网下载新版本");
}

TEST_F(AppFrame, OutsideTheWorldTheTitleMusicPlaysAndHoldsWhileTheWindowHasNoFocus) {
  auto app = make_app();
  sound::testing::FakePlayer player;
  player.add_track("music/OvridTheme.mp3");
  // The player's log stays readable after the sound has moved into the application.
  app->sound = std::move(player.sound);
  shell::WindowState unfocused;
  unfocused.focused = false;
  run_frame(*app);
  run_frame(*app);
  ASSERT_EQ(player.log->music_starts.size(), 1u) << "started once, not every frame";
  EXPECT_EQ(player.log->music_starts[0].file, player.data_dir / "music/OvridTheme.mp3");
  run_frame(*app, unfocused);
  run_frame(*app, unfocused);
  run_frame(*app);
  // Two frames without focus make one pause, and the return of focus one resume.
  EXPECT_EQ(player.log->music_pauses, (std::vector<bool>{true, false}));
  // Turning music off stops the track and forgets its name, where losing focus only pauses it.
  app->music = false;
  run_frame(*app);
  EXPECT_EQ(player.log->music_stops, 1);
  EXPECT_EQ(app->sound.music_name(), std::nullopt);
}

// With the cursor set to None the system pointer is hidden. With the mouse outside the window the
// arrow stays.
TEST_F(AppFrame, OurPointerReplacesTheSystemOneOnlyWhereNoWidgetAsksForAnother) {
  auto app = make_app();
  run_frame(*app, {}, ImVec2{10, 10});
  EXPECT_EQ(last_cursor_, ImGuiMouseCursor_None);
  run_frame(*app, {}, std::nullopt);
  EXPECT_EQ(last_cursor_, ImGuiMouseCursor_Arrow);
}

TEST_F(AppFrame, TheLoginFormStartsWithTheServerAndThePrefill) {
  auto app = make_app("", login::SavedLogin{"alice", "s3cret"});
  EXPECT_EQ(app->login_form.server, "127.0.0.1:9");
  EXPECT_EQ(app->login_form.account, "alice");
  EXPECT_EQ(app->login_form.password, "s3cret");
  // A given username wins over the saved login as a whole, so alice's password is not filled in
  // beside bob.
  app = make_app("bob", login::SavedLogin{"alice", "s3cret"});
  EXPECT_EQ(app->login_form.account, "bob");
  EXPECT_EQ(app->login_form.password, "");
  EXPECT_EQ(app->frame_interval, std::chrono::nanoseconds(33'333'333));
  EXPECT_FALSE(app->fetching_server_address);
#if defined(_WIN32)
  EXPECT_EQ(app->update_mode, UpdateMode::AnnounceOnly);  // a platform that updates, but not an installed copy
#else
  EXPECT_EQ(app->update_mode, UpdateMode::NoPlatform);
#endif
}

// The filter may take events out of the list; here the Tab must stay in it so that ImGui can move
// the focus.
TEST_F(AppFrame, TabReachesTheToolkitWithoutASession) {
  auto app = make_app();
  SDL_Event tab{};
  tab.type = SDL_KEYDOWN;
  tab.key.keysym.sym = SDLK_TAB;
  shell::RawInput input{{tab}};
  app->filter_input(context_, input);
  EXPECT_EQ(input.events.size(), 1u);
}

}  // namespace
}  // namespace ovrid_gui::app
