#pragma once
// The interface's fonts and GUI options, installed on the GUI context.

namespace ovrid_gui::app {

// Builds the font atlas for a window of `pixels_per_point` physical pixels per point; at start-up
// and whenever the zoom changes.
void install_fonts(float pixels_per_point = 1.0f);

// Switches off the feathering of filled and stroked shapes and sets the modal backdrop's dimming.
// ImGui has no keyboard zoom of its own to switch off; the zoom is the application's (fit_zoom).
void install_gui_options();

}  // namespace ovrid_gui::app
