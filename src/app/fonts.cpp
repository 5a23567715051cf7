#include "app/fonts.hpp"

#include <imgui.h>

#include <algorithm>
#include <cstdio>

#include "assets/embedded.hpp"

namespace ovrid_gui::app {

void install_fonts() {
  ImGuiIO& io = ImGui::GetIO();
  io.Fonts->AddFontDefault();

  const auto font = assets::cjk_font();
  ImFontConfig config;
  config.MergeMode = true;  // only glyphs the default font lacks come from here
  config.FontDataOwnedByAtlas = false;  // the bytes live in the executable
  config.OversampleH = 1;  // some 21,000 glyphs: keep the atlas small
  config.OversampleV = 1;
  config.PixelSnapH = true;
  std::snprintf(config.Name, sizeof config.Name, "%.*s", static_cast<int>(cjk_font_name.size()), cjk_font_name.data());
  io.Fonts->AddFontFromMemoryTTF(const_cast<unsigned char*>(font.data()), static_cast<int>(font.size()), 13.0f,
                                 &config, io.Fonts->GetGlyphRangesChineseFull());
  io.Fonts->Build();
}

void install_gui_options() {
  ImGuiStyle& style = ImGui::GetStyle();
  style.AntiAliasedFill = false;
  style.AntiAliasedLines = false;
  // Every modal window dims the screen behind it in black at alpha 100.
  style.Colors[ImGuiCol_ModalWindowDimBg] = ImGui::ColorConvertU32ToFloat4(0x64000000);
}

}  // namespace ovrid_gui::app
