#pragma once
// Readings of the monotonic clock, always handed in by the caller, and the ages measured from
// them. An age is never negative: a reading earlier than the start counts as no time at all.

#include <chrono>

namespace ovrid_gui::casts {

using Instant = std::chrono::steady_clock::time_point;
using Duration = std::chrono::steady_clock::duration;

[[nodiscard]] inline Duration age(Instant start, Instant now) {
  return now > start ? now - start : Duration::zero();
}

// The age in seconds as f32: whole seconds plus the nanoseconds over 1e9.
[[nodiscard]] inline float age_secs(Instant start, Instant now) {
  const auto nanos = std::chrono::duration_cast<std::chrono::nanoseconds>(age(start, now)).count();
  return static_cast<float>(nanos / 1'000'000'000) + static_cast<float>(nanos % 1'000'000'000) / 1e9f;
}

}  // namespace ovrid_gui::casts
