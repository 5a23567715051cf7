/*
 * Derives a widget style from a given ImGui style. It copies the base, squares and outlines the
 * widgets, then overwrites the colour slots for the resting, hovered and pressed states. Slots not
 * named here keep the base's values, and ImGui's current style is not touched.
 */
#include "select/style.hpp"

#include <initializer_list>

namespace ovrid_gui::select {
namespace {

// Scales 0 to 255 channels to ImGui's 0 to 1, so an alpha of 179 becomes about 0.70; values
// outside that range are not clamped.
ImVec4 rgba(int r, int g, int b, int a = 255) {
  return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
          static_cast<float>(a) / 255.0f};
}

}  // namespace

ImGuiStyle apply_style(const ImGuiStyle& base) {
  ImGuiStyle style = base;
  style.FrameRounding = 0.0f;
  style.GrabRounding = 0.0f;
  style.FrameBorderSize = 2.0f;
  style.ChildBorderSize = 2.0f;

  auto* colours = style.Colors;
  // Not interactive: panels inside the window and their separators.
  colours[ImGuiCol_ChildBg] = rgba(26, 26, 26);
  colours[ImGuiCol_Separator] = rgba(80, 80, 80);
  // Resting widgets.
  for (ImGuiCol slot : {ImGuiCol_FrameBg, ImGuiCol_Button, ImGuiCol_Header}) colours[slot] = rgba(34, 32, 28);
  colours[ImGuiCol_Border] = rgba(200, 160, 64, 179);
  // Under the pointer.
  for (ImGuiCol slot : {ImGuiCol_FrameBgHovered, ImGuiCol_ButtonHovered, ImGuiCol_HeaderHovered}) {
    colours[slot] = rgba(58, 50, 34);
  }
  colours[ImGuiCol_SeparatorHovered] = rgba(200, 160, 64);
  // Pressed.
  for (ImGuiCol slot : {ImGuiCol_FrameBgActive, ImGuiCol_ButtonActive, ImGuiCol_HeaderActive}) {
    colours[slot] = rgba(74, 60, 32);
  }
  colours[ImGuiCol_SeparatorActive] = rgba(200, 160, 64);
  return style;
}

}  // namespace ovrid_gui::select
