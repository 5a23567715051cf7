#pragma once
// The zoom the program shows a window of that many pixels at, for the probes that read its frames
// in the interface's points (they link the application).

#include <optional>

#include "app/window_rules.hpp"

namespace x11_probe {

[[nodiscard]] inline float program_zoom(int width, int height) {
  return ovrid_gui::app::fitting_zoom(static_cast<float>(width), static_cast<float>(height), std::nullopt);
}

}  // namespace x11_probe
