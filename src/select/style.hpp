#pragma once
// The gold-on-dark widget style of the character select window.

#include <imgui.h>

namespace ovrid_gui::select {

// `base` with square, 2 px outlined widgets: dark fills that warm up when hovered and pressed,
// gold outlines; text colours and everything else stay. ImGui has one outline colour for every
// widget state, so the outline is the resting state's gold.
[[nodiscard]] ImGuiStyle apply_style(const ImGuiStyle& base);

}  // namespace ovrid_gui::select
