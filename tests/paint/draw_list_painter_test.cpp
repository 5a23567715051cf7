// The painter over a toolkit draw list, on a GUI context without a window: where text lands for
// each anchor, the straight-alpha colours the renderer gets, borders inside their rectangles and
// clips passed on to the list.

#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "paint/draw_list_painter.hpp"

namespace ovrid_gui::paint {
namespace {

struct Bounds {
  float left = FLT_MAX, top = FLT_MAX, right = -FLT_MAX, bottom = -FLT_MAX;
};

class DrawListFrame : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    gui_ = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.Fonts->AddFontDefault();
    // As the application sets it: no feathered edges, so shapes cover whole pixels.
    ImGui::GetStyle().AntiAliasedLines = false;
    ImGui::GetStyle().AntiAliasedFill = false;
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
  }
  static void TearDownTestSuite() { ImGui::DestroyContext(gui_); }

  void SetUp() override {
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {400, 300};
    io.DisplayFramebufferScale = {1, 1};
    io.DeltaTime = 1.0f / 60.0f;
    ImGui::NewFrame();
    list_ = ImGui::GetBackgroundDrawList();
  }
  void TearDown() override { ImGui::EndFrame(); }

  // The box of the vertices written from `first` on.
  Bounds vertices_from(int first) const {
    Bounds b;
    for (int i = first; i < list_->VtxBuffer.Size; ++i) {
      const ImVec2 p = list_->VtxBuffer[i].pos;
      b = {std::min(b.left, p.x), std::min(b.top, p.y), std::max(b.right, p.x), std::max(b.bottom, p.y)};
    }
    return b;
  }

  static ImGuiContext* gui_;
  ImDrawList* list_ = nullptr;
};
ImGuiContext* DrawListFrame::gui_ = nullptr;

TEST_F(DrawListFrame, TextBoxSitsOnItsAnchor) {
  DrawListPainter painter(*list_);
  const Font font{13.0f};
  const Size size = painter.text_size("Anchor", font);
  ASSERT_GT(size.width, 20.0f);
  ASSERT_GT(size.height, 10.0f);
  struct Case {
    Anchor anchor;
    float left, top;  // where the text's box starts, for the anchor point (200, 100)
  };
  const Case cases[] = {
      {LEFT_TOP, 200, 100},
      {CENTRE, 200 - size.width / 2, 100 - size.height / 2},
      {CENTRE_BOTTOM, 200 - size.width / 2, 100 - size.height},
      {RIGHT_CENTRE, 200 - size.width, 100 - size.height / 2},
      {RIGHT_BOTTOM, 200 - size.width, 100 - size.height},
  };
  for (const Case& c : cases) {
    const int first = list_->VtxBuffer.Size;
    painter.text({200, 100}, c.anchor, "Anchor", font, argb(0xFFFFFFFF));
    const Bounds glyphs = vertices_from(first);
    // Glyph quads lie inside the text's box, and it starts on a whole pixel.
    EXPECT_GE(glyphs.left, std::round(c.left) - 0.01f) << c.anchor.x << "," << c.anchor.y;
    EXPECT_LE(glyphs.left, std::round(c.left) + 2.0f);
    EXPECT_GE(glyphs.top, std::round(c.top) - 0.01f);
    EXPECT_LE(glyphs.right, std::round(c.left) + size.width + 0.01f);
    EXPECT_LE(glyphs.bottom, std::round(c.top) + size.height + 0.01f);
    EXPECT_GE(glyphs.bottom, std::round(c.top) + size.height / 2);
  }
}

TEST_F(DrawListFrame, ColoursReachTheListWithStraightAlpha) {
  DrawListPainter painter(*list_);
  const int first = list_->VtxBuffer.Size;
  painter.fill_rect({10, 10, 20, 20}, argb(0x80404000));
  ASSERT_EQ(list_->VtxBuffer.Size, first + 4);
  EXPECT_EQ(list_->VtxBuffer[first].col, IM_COL32(128, 128, 0, 128));
}

TEST_F(DrawListFrame, BordersCoverOnlyThePixelsOfTheirRectangle) {
  DrawListPainter painter(*list_);
  for (const float width : {1.0f, 2.0f}) {
    const int first = list_->VtxBuffer.Size;
    painter.stroke_rect({10, 10, 40, 30}, {width, argb(0xFFFFFFFF)});
    const Bounds b = vertices_from(first);
    // The pixels whose centres the shapes cover: 10 to 39 across, 10 to 29 down.
    EXPECT_EQ(std::ceil(b.left - 0.5f), 10.0f) << width;
    EXPECT_EQ(std::ceil(b.top - 0.5f), 10.0f) << width;
    EXPECT_EQ(std::ceil(b.right - 0.5f) - 1, 39.0f) << width;
    EXPECT_EQ(std::ceil(b.bottom - 0.5f) - 1, 29.0f) << width;
  }
}

TEST_F(DrawListFrame, ClipsArePushedAndPoppedOnTheList) {
  const ImVec4 before = list_->_ClipRectStack.back();
  {
    DrawListPainter painter(*list_, {0, 0, 100, 100}, 1.0f);
    painter.push_clip({50, 50, 300, 300});
    EXPECT_EQ(list_->_ClipRectStack.back().x, 50.0f);
    EXPECT_EQ(list_->_ClipRectStack.back().z, 100.0f);
    painter.pop_clip();
    EXPECT_EQ(list_->_ClipRectStack.back().z, 100.0f);
    painter.push_clip({60, 60, 70, 70});  // left pushed: the painter pops it when it goes
  }
  EXPECT_EQ(list_->_ClipRectStack.back().x, before.x);
  EXPECT_EQ(list_->_ClipRectStack.back().z, before.z);
}

TEST_F(DrawListFrame, MeshesKeepTheirIndicesAcrossEarlierShapes) {
  DrawListPainter painter(*list_);
  painter.fill_rect({0, 0, 1, 1}, argb(0xFFFFFFFF));
  const int first_vertex = list_->VtxBuffer.Size;
  const int first_index = list_->IdxBuffer.Size;
  const MeshVertex quad[] = {{{0, 0}, argb(0xFFFF0000)}, {{8, 0}, argb(0xFF00FF00)}, {{8, 8}, argb(0xFF0000FF)},
                             {{0, 8}, argb(0x80800000)}};
  const std::uint32_t indices[] = {0, 1, 2, 0, 2, 3};
  painter.mesh(quad, indices);
  ASSERT_EQ(list_->VtxBuffer.Size, first_vertex + 4);
  ASSERT_EQ(list_->IdxBuffer.Size, first_index + 6);
  const ImDrawIdx base = list_->IdxBuffer[first_index];
  EXPECT_EQ(list_->VtxBuffer[base].col, IM_COL32(255, 0, 0, 255));
  EXPECT_EQ(list_->IdxBuffer[first_index + 5], base + 3);
  EXPECT_EQ(list_->VtxBuffer[base + 3].col, IM_COL32(255, 0, 0, 128));
}

}  // namespace
}  // namespace ovrid_gui::paint
