#pragma once
// When the shell paints the next frame. The application asks for repaints; between them the shell
// sleeps in SDL's event wait, so an idle window costs nothing and input still wakes it at once.

#include <chrono>
#include <optional>

namespace ovrid_gui::shell {

using Clock = std::chrono::steady_clock;

// The earliest repaint asked for since the last frame.
class RepaintSchedule {
 public:
  void request_at(Clock::time_point when) {
    if (!due_ || when < *due_) due_ = when;
  }
  void request_now(Clock::time_point now) { request_at(now); }
  void request_after(Clock::time_point now, Clock::duration delay) { request_at(now + delay); }
  [[nodiscard]] std::optional<Clock::time_point> due() const { return due_; }
  void clear() { due_.reset(); }

 private:
  std::optional<Clock::time_point> due_;
};

// How the shell waits for its next event.
struct EventWait {
  enum class Kind { Poll, Timeout, Forever };
  Kind kind = Kind::Forever;
  int timeout_ms = 0;  // for Timeout: at least 1
  friend bool operator==(const EventWait&, const EventWait&) = default;
};

// Poll when the repaint is due, sleep until it otherwise (rounded up to whole milliseconds, so the
// shell never wakes early and spins), and sleep until input when no repaint is asked for.
[[nodiscard]] EventWait event_wait(std::optional<Clock::time_point> due, Clock::time_point now);

}  // namespace ovrid_gui::shell
