/*
 * Turns a frame rate limit into the least time between repaints, and a screen mode with that time
 * into the shell's next repaint request.
 */
#include "app/pacing.hpp"

namespace ovrid_gui::app {

std::optional<std::chrono::nanoseconds> frame_interval(std::uint16_t fps) {
  // Returning here also keeps zero out of the division below.
  if (fps == 0) return std::nullopt;
  // Integer division drops the remainder: 60 fps gives 16,666,666 ns.
  return std::chrono::nanoseconds(1'000'000'000 / fps);
}

RepaintAsk repaint_ask(ScreenMode mode, std::optional<std::chrono::nanoseconds> interval) {
  switch (mode) {
    case ScreenMode::World:
      if (interval) return RepaintAfter{*interval};
      return RepaintNow{};
    case ScreenMode::SessionOutside:
      return RepaintAfter{outside_world_interval};
    case ScreenMode::NoSession:
      return NoRepaint{};
  }
  return NoRepaint{};
}

}  // namespace ovrid_gui::app
