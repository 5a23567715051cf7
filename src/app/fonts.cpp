#include "app/fonts.hpp"

#include <imgui.h>

#include "fonts/atlas.hpp"

namespace ovrid_gui::app {

void install_fonts(float pixels_per_point) { fonts::install(pixels_per_point); }

void install_gui_options() {
  ImGuiStyle& style = ImGui::GetStyle();
  style.AntiAliasedFill = false;
  style.AntiAliasedLines = false;
  // Modal windows dim the screen behind them with black at alpha 100.
  style.Colors[ImGuiCol_ModalWindowDimBg] = ImVec4(0.0f, 0.0f, 0.0f, 100.0f / 255.0f);
}

}  // namespace ovrid_gui::app
