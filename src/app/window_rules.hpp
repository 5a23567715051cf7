#pragma once
// The two window rules the frame update applies first: the zoom that fits an 800 by 600 layout
// into the window, and the F11 full-screen switch.

#include <optional>

#include "shell/native.hpp"

namespace ovrid_gui::app {

// The largest half step (1, 1.5, 2, ...) by which an 800 by 600 layout fits W by H physical
// pixels, at least 1, divided by the native pixels per point (1 when unknown).
[[nodiscard]] float fitting_zoom(float physical_width, float physical_height, std::optional<float> native_ppp);

// Whether the zoom in use is to be replaced by `wanted` (they differ by more than 0.0001).
[[nodiscard]] bool zoom_differs(float current, float wanted);

void fit_zoom(shell::Context& context);

// Any number of F11 presses in one frame switch full screen once; none: no switch.
[[nodiscard]] std::optional<shell::ViewportCommand> fullscreen_command(int f11_presses, bool is_fullscreen);

void toggle_fullscreen(const shell::Context& context, shell::Frame& frame);

}  // namespace ovrid_gui::app
