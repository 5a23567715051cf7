#include "app/window_rules.hpp"

#include <algorithm>
#include <cmath>

namespace ovrid_gui::app {

float fitting_zoom(float physical_width, float physical_height, std::optional<float> native_ppp) {
  const float width_ratio = physical_width / 800.0f;
  const float height_ratio = physical_height / 600.0f;
  const float ratio = std::isnan(height_ratio) ? width_ratio : std::min(width_ratio, height_ratio);
  // The allowance lets exact multiples land on their own half step despite rounding.
  const float step = std::max(std::floor((ratio + 0.001f) * 2.0f) * 0.5f, 1.0f);
  const float native = native_ppp.value_or(1.0f);
  return native > 0.0f ? step / native : step;
}

bool zoom_differs(float current, float wanted) { return std::abs(current - wanted) > 0.0001f; }

void fit_zoom(shell::Context& context) {
  const shell::Size size = context.physical_size();
  const float zoom = fitting_zoom(static_cast<float>(size.width), static_cast<float>(size.height),
                                  context.native_pixels_per_point());
  if (zoom_differs(context.zoom_factor(), zoom)) context.set_zoom_factor(zoom);
}

std::optional<shell::ViewportCommand> fullscreen_command(int f11_presses, bool is_fullscreen) {
  if (f11_presses == 0) return std::nullopt;
  return is_fullscreen ? shell::ViewportCommand::LeaveFullscreen : shell::ViewportCommand::EnterFullscreen;
}

void toggle_fullscreen(const shell::Context& context, shell::Frame& frame) {
  if (auto command = fullscreen_command(context.presses(SDLK_F11), context.is_fullscreen())) frame.send(*command);
}

}  // namespace ovrid_gui::app
