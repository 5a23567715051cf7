#pragma once
// How often the application asks the shell to repaint.

#include <chrono>
#include <cstdint>
#include <optional>
#include <variant>

namespace ovrid_gui::app {

// The least time between repaints in the world: none for no limit (fps 0), else a second / fps.
[[nodiscard]] std::optional<std::chrono::nanoseconds> frame_interval(std::uint16_t fps);

enum class ScreenMode {
  World,          // in the world, or the world kept on screen after leaving it
  SessionOutside, // a session exists, out of the world
  NoSession,
};

struct NoRepaint {
  friend bool operator==(NoRepaint, NoRepaint) = default;
};
struct RepaintNow {
  friend bool operator==(RepaintNow, RepaintNow) = default;
};
using RepaintAfter = std::chrono::nanoseconds;
using RepaintAsk = std::variant<NoRepaint, RepaintNow, RepaintAfter>;

inline constexpr std::chrono::milliseconds outside_world_interval{100};

// In the world: after the frame interval, or every frame without one. Outside the world with a
// session: every 100 ms. Without a session: nothing; input wakes the window.
[[nodiscard]] RepaintAsk repaint_ask(ScreenMode mode, std::optional<std::chrono::nanoseconds> interval);

}  // namespace ovrid_gui::app
