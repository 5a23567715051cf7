#pragma once
// The interface's fonts: the toolkit's default font with the embedded CJK font as its last
// fallback, so Chinese text renders with no font file on the system.

#include <string_view>

namespace ovrid_gui::app {

inline constexpr std::string_view cjk_font_name = "droid-sans-fallback";

// Builds the font atlas on the current GUI context; called before the first frame.
void install_fonts();

// Switches off the feathering of filled and stroked shapes and sets the modal backdrop's dimming.
// ImGui has no keyboard zoom of its own to switch off; the zoom is the application's (fit_zoom).
void install_gui_options();

}  // namespace ovrid_gui::app
