#pragma once
// Readings of the monotonic clock, always handed in by the caller, and the ages measured from
// them. An age is never negative: a reading earlier than the start counts as no time at all.

#include <chrono>

namespace ovrid_gui::vocab {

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

// The two ways the expiries compare an age with a threshold ("the age is `threshold` or more"):
// exactly, in whole seconds and nanoseconds, or as the f32 seconds of `age_secs`. Each rule says
// which it uses; near a threshold the two can differ by a rounding of the f32.
[[nodiscard]] inline bool age_at_least(Instant start, Instant now, Duration threshold) {
  return age(start, now) >= threshold;
}
[[nodiscard]] inline bool age_secs_at_least(Instant start, Instant now, float threshold) {
  return age_secs(start, now) >= threshold;
}

}  // namespace ovrid_gui::vocab
