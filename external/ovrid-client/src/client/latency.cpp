/*
 * Holds one latency state behind a mutex: waiting or measured, with the instant from which its age
 * counts.
 */
#include "ovrid_client/client/latency.hpp"

namespace ovrid_client::client {

void LatencyMark::clear() {
  std::lock_guard lock(mutex_);
  state_ = WAITING;
  value_ = 0;
  instant_.reset();
}

// Only the first call after a clear sets the instant, so repeated calls don't restart the wait,
// and a stored measurement stays untouched.
void LatencyMark::mark_waiting(Clock::time_point now) {
  std::lock_guard lock(mutex_);
  if (!instant_) {
    instant_ = now;
  }
}

void LatencyMark::store_measurement(std::uint32_t value_ms, Clock::time_point now) {
  std::lock_guard lock(mutex_);
  state_ = MEASURED;
  value_ = value_ms;
  instant_ = now;
}

// Gives nothing until a wait or a measurement is marked; while waiting, the value is 0 and the age
// is the time waited so far.
std::optional<LatencyMark::Reading> LatencyMark::read(Clock::time_point now) const {
  std::lock_guard lock(mutex_);
  if (!instant_) {
    return std::nullopt;
  }
  return Reading{state_, value_, now - *instant_};
}

}  // namespace ovrid_client::client
