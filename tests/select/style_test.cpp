/*
 * Checks that the select screen's style, applied to a default ImGui style, sets square corners, a
 * 2 point outline and the widget colours, and leaves the text colour as it was.
 */
#include <gtest/gtest.h>

#include "select/style.hpp"

namespace ovrid_gui::app {

using select::apply_style;

namespace {

// ImGui stores channels as floats from 0 to 1. Adding a half rounds to the nearest byte, so 26 /
// 255 that comes back as 25.99 still reads 26.
int byte(float channel) { return static_cast<int>(channel * 255.0f + 0.5f); }

void expect_colour(const ImVec4& colour, int r, int g, int b, int a) {
  EXPECT_EQ(byte(colour.x), r);
  EXPECT_EQ(byte(colour.y), g);
  EXPECT_EQ(byte(colour.z), b);
  EXPECT_EQ(byte(colour.w), a);
}

TEST(GoldStyle, SquareOutlinedWidgetsInTheFourStates) {
  const ImGuiStyle base;
  const ImGuiStyle style = apply_style(base);
  EXPECT_EQ(style.FrameRounding, 0.0f);
  EXPECT_EQ(style.FrameBorderSize, 2.0f);
  expect_colour(style.Colors[ImGuiCol_ChildBg], 26, 26, 26, 255);
  expect_colour(style.Colors[ImGuiCol_Button], 34, 32, 28, 255);
  expect_colour(style.Colors[ImGuiCol_FrameBg], 34, 32, 28, 255);
  expect_colour(style.Colors[ImGuiCol_Border], 200, 160, 64, 179);
  expect_colour(style.Colors[ImGuiCol_ButtonHovered], 58, 50, 34, 255);
  expect_colour(style.Colors[ImGuiCol_ButtonActive], 74, 60, 32, 255);
  // Text keeps the base colour.
  EXPECT_EQ(style.Colors[ImGuiCol_Text].x, base.Colors[ImGuiCol_Text].x);
}

}  // namespace
}  // namespace ovrid_gui::app
