#include "app/fonts.hpp"

#include <imgui.h>

#include "fonts/atlas.hpp"

namespace ovrid_gui::app {

void install_fonts(float pixels_per_point) { fonts::install(pixels_per_point); }

void install_gui_options() {
  ImGuiStyle& style = ImGui::GetStyle();
  style.AntiAliasedFill = false;
  style.AntiAliasedLines = false;
  // Every modal window dims the screen behind it in black at alpha 100.
  style.Colors[ImGuiCol_ModalWindowDimBg] = ImGui::ColorConvertU32ToFloat4(0x64000000);
}

}  // namespace ovrid_gui::app
