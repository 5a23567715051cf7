/*
 * Turns the time of the next repaint into how long the event loop may sleep.
 */
#include "shell/pacing.hpp"

#include <limits>

namespace ovrid_gui::shell {

EventWait event_wait(std::optional<Clock::time_point> due, Clock::time_point now) {
  if (!due) return {EventWait::Kind::Forever, 0};
  if (*due <= now) return {EventWait::Kind::Poll, 0};
  // Some time is left here, so 0.2 ms becomes 1, not 0.
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(*due - now).count();
  // Keeps a far-off repaint from overflowing the int.
  const auto capped = std::min<long long>(left, std::numeric_limits<int>::max());
  return {EventWait::Kind::Timeout, static_cast<int>(capped)};
}

}  // namespace ovrid_gui::shell
