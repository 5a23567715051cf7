// The painters' clicks, headless: the notice's button asks for what its phase says, a label asks
// for nothing, and the questions answer by their buttons or, beside them or with Escape, cancel.

#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <functional>

#include "update/ui/headless_gui.hpp"
#include "update/ui/update_ui.hpp"

namespace ovrid_gui::update {
namespace {

const ImVec2 screen{800, 600};
const ImVec2 nowhere{-1000, -1000};
constexpr BuildVersion running{0, 2, 3};

class UpdatePainters : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { testing::HeadlessGui::open(); }
  static void TearDownTestSuite() { testing::HeadlessGui::close(); }

  void SetUp() override {
    answer_ = ModalAnswer::NoAnswer;
    click_ = NoticeClick::Nothing;
    frame([] {});
  }

  // One frame with the pointer at `at`, the button held when `down`, a key held when given;
  // `paint` draws inside a window the size of the screen, its cursor at (10, 10).
  void frame(const std::function<void()>& paint, ImVec2 at = nowhere, bool down = false, int key = -1) {
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = screen;
    io.DeltaTime = 1.0f / 60.0f;
    io.MousePos = at;
    io.MouseDown[0] = down;
    for (bool& held : io.KeysDown) held = false;
    if (key >= 0) io.KeysDown[key] = true;
    ImGui::NewFrame();
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize(screen);
    ImGui::Begin("world", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoSavedSettings);
    ImGui::SetCursorScreenPos({10, 10});
    paint();
    ImGui::End();
    ImGui::Render();
  }

  void notice_frames(const PhaseRecord& phase, ImVec2 at) {
    const auto paint = [&] {
      if (const NoticeClick clicked = notice_ui(phase, running); clicked != NoticeClick::Nothing) click_ = clicked;
    };
    frame(paint, at);
    frame(paint, at, true);
    frame(paint, at);
  }

  // The restart question, shown until it answers; a press and release at `at`, or `key` held.
  void restart_frames(ImVec2 at, int key = -1) {
    const auto paint = [&] {
      if (const ModalAnswer given = restart_window({0, 2, 4}); given != ModalAnswer::NoAnswer) answer_ = given;
    };
    frame(paint);
    frame(paint);
    frame(paint, at, at.x != nowhere.x, key);
    frame(paint, at);
  }

  // The middle of the question's n-th button (0 or 1): the row lies at the window's bottom.
  static ImVec2 restart_button(int n) {
    const ImGuiWindow* window = ImGui::FindWindowByName("restart-update");
    EXPECT_NE(window, nullptr);
    if (window == nullptr) return nowhere;
    const ImGuiStyle& style = ImGui::GetStyle();
    const float row_y = window->Pos.y + window->Size.y - style.WindowPadding.y - ImGui::GetFrameHeight() / 2;
    const float first = ImGui::CalcTextSize("重启").x + 2 * style.FramePadding.x;
    const float x = window->Pos.x + style.WindowPadding.x + (n == 0 ? first / 2 : first + style.ItemSpacing.x + 10);
    return {x, row_y};
  }

  ModalAnswer answer_ = ModalAnswer::NoAnswer;
  NoticeClick click_ = NoticeClick::Nothing;
};

TEST_F(UpdatePainters, TheNoticeAsksWhatItsPhaseSaysAndALabelAsksNothing) {
  struct Case {
    UpdatePhase phase;
    NoticeClick click;
  };
  for (const Case c : {Case{UpdatePhase::Offered, NoticeClick::StartDownload}, Case{UpdatePhase::Ready, NoticeClick::RequestRestart},
                       Case{UpdatePhase::Downloading, NoticeClick::Nothing}, Case{UpdatePhase::WebsiteOnly, NoticeClick::Nothing}}) {
    click_ = NoticeClick::Nothing;
    notice_frames({c.phase, 37, {0, 2, 4}}, {16, 16});
    EXPECT_EQ(click_, c.click) << static_cast<int>(c.phase);
  }
}

TEST_F(UpdatePainters, TheRestartQuestionAnswersByItsButtons) {
  restart_frames(nowhere);
  EXPECT_EQ(answer_, ModalAnswer::NoAnswer) << "it waits";
  restart_frames(restart_button(0));
  EXPECT_EQ(answer_, ModalAnswer::Confirm);
  answer_ = ModalAnswer::NoAnswer;
  restart_frames(restart_button(1));
  EXPECT_EQ(answer_, ModalAnswer::Cancel);
}

TEST_F(UpdatePainters, EscapeOrAPressBesideTheQuestionCancelsIt) {
  restart_frames(nowhere, ImGui::GetKeyIndex(ImGuiKey_Escape));
  EXPECT_EQ(answer_, ModalAnswer::Cancel);
  answer_ = ModalAnswer::NoAnswer;
  restart_frames({20, 20});
  EXPECT_EQ(answer_, ModalAnswer::Cancel);
}

}  // namespace
}  // namespace ovrid_gui::update
