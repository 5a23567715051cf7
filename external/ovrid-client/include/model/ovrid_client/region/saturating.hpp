#pragma once
// Float-to-integer conversions that clamp instead of invoking undefined behaviour: a value out of
// the target's range becomes its nearest bound, NaN becomes 0.

#include <cmath>
#include <concepts>
#include <limits>

namespace ovrid_client::region {

template <std::integral To, std::floating_point From>
[[nodiscard]] constexpr To saturating_cast(From value) {
  if (value != value) return 0;  // NaN
  // Compare in the float type against bounds that are exactly representable there.
  constexpr From low = static_cast<From>(std::numeric_limits<To>::min());
  constexpr From high_exclusive =
      static_cast<From>(std::numeric_limits<To>::max() / 2 + 1) * static_cast<From>(2);
  if (value <= low) return std::numeric_limits<To>::min();
  if (value >= high_exclusive) return std::numeric_limits<To>::max();
  return static_cast<To>(value);
}

// Rounds halves away from zero, then saturates.
template <std::integral To, std::floating_point From>
[[nodiscard]] To saturating_round(From value) {
  return saturating_cast<To>(std::round(value));
}

}  // namespace ovrid_client::region
