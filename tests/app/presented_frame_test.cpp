// The shell draws a frame only when it shows something else than the one on screen: the same
// layout again is not drawn; a moved vertex, another clip, another texture, another size, a
// changed texture set, lost window pixels or a callback make the next frame drawn.

#include <gtest/gtest.h>
#include <imgui.h>

#include <functional>

#include "shell/presented_frame.hpp"

namespace ovrid_gui::shell {
namespace {

class Presented : public ::testing::Test {
 protected:
  void SetUp() override {
    ImGui::SetCurrentContext(gui_ = ImGui::CreateContext());
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.Fonts->AddFontDefault();
    io.Fonts->Build();
    io.DisplaySize = {400, 300};
    io.DeltaTime = 1.0f / 30;
  }
  void TearDown() override { ImGui::DestroyContext(gui_); }

  // One frame of a rectangle, a line of text and whatever `more` draws.
  ImDrawData& frame(const std::function<void(ImDrawList&)>& more = {}) {
    ImGui::NewFrame();
    ImDrawList& list = *ImGui::GetForegroundDrawList();
    list.AddRectFilled({10, 10}, {60, 40}, 0xFF3060A0);
    list.AddText({20, 50}, 0xFFFFFFFF, "still");
    if (more) more(list);
    ImGui::Render();
    return *ImGui::GetDrawData();
  }

  ImGuiContext* gui_ = nullptr;
  PresentedFrame presented_;
};

TEST_F(Presented, TheSameLayoutIsNotDrawnAgain) {
  EXPECT_TRUE(presented_.replace(frame(), 400, 300, 0));
  EXPECT_FALSE(presented_.replace(frame(), 400, 300, 0));
  EXPECT_FALSE(presented_.replace(frame(), 400, 300, 0));
}

TEST_F(Presented, AnyChangeMakesTheFrameDrawn) {
  const auto dummy_texture = reinterpret_cast<ImTextureID>(std::uintptr_t{42});
  const std::function<void(ImDrawList&)> changes[] = {
      [](ImDrawList& l) { l.AddRectFilled({100, 100}, {101, 101}, 0xFF000000); },
      [](ImDrawList& l) { l.AddRectFilled({100, 100}, {101, 101}, 0xFF000001); },
      [](ImDrawList& l) { l.AddRectFilled({100, 100}, {101.5f, 101}, 0xFF000001); },
      [](ImDrawList& l) {
        l.PushClipRect({0, 0}, {200, 200});
        l.AddRectFilled({100, 100}, {101.5f, 101}, 0xFF000001);
        l.PopClipRect();
      },
      [&](ImDrawList& l) { l.AddImage(dummy_texture, {100, 100}, {101.5f, 101}); },
  };
  ASSERT_TRUE(presented_.replace(frame(), 400, 300, 0));
  for (const auto& change : changes) {
    EXPECT_TRUE(presented_.replace(frame(change), 400, 300, 0));
    EXPECT_FALSE(presented_.replace(frame(change), 400, 300, 0));
  }
  EXPECT_TRUE(presented_.replace(frame(), 400, 300, 0));
  EXPECT_TRUE(presented_.replace(frame(), 402, 300, 0));   // the window's pixels
  EXPECT_TRUE(presented_.replace(frame(), 402, 300, 1));   // a texture made or destroyed
  EXPECT_FALSE(presented_.replace(frame(), 402, 300, 1));
  presented_.forget();                                      // the window was uncovered, say
  EXPECT_TRUE(presented_.replace(frame(), 402, 300, 1));
}

TEST_F(Presented, AFrameWithACallbackIsAlwaysDrawn) {
  const auto with_callback = [](ImDrawList& l) { l.AddCallback([](const ImDrawList*, const ImDrawCmd*) {}, nullptr); };
  EXPECT_TRUE(presented_.replace(frame(with_callback), 400, 300, 0));
  EXPECT_TRUE(presented_.replace(frame(with_callback), 400, 300, 0));
}

}  // namespace
}  // namespace ovrid_gui::shell
