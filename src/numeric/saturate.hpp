#pragma once
// Float to integer conversions that truncate toward zero and saturate: NaN gives 0 and a value
// past the integer's range gives the nearest bound. A plain cast of such a value is undefined.

#include <concepts>
#include <cstdint>
#include <limits>

namespace ovrid_gui::numeric {

template <std::integral Int, std::floating_point Float>
[[nodiscard]] constexpr Int saturate(Float value) {
  if (value != value) return 0;
  constexpr Int low = std::numeric_limits<Int>::min();
  constexpr Int high = std::numeric_limits<Int>::max();
  // The bounds as floats may round up (2^31 for the largest i32); every value below them fits.
  if (value <= static_cast<Float>(low)) return low;
  if (value >= static_cast<Float>(high)) return high;
  return static_cast<Int>(value);
}

template <std::floating_point Float>
[[nodiscard]] constexpr std::uint8_t sat_u8(Float value) {
  return saturate<std::uint8_t>(value);
}
template <std::floating_point Float>
[[nodiscard]] constexpr std::int32_t sat_i32(Float value) {
  return saturate<std::int32_t>(value);
}
template <std::floating_point Float>
[[nodiscard]] constexpr std::uint32_t sat_u32(Float value) {
  return saturate<std::uint32_t>(value);
}
template <std::floating_point Float>
[[nodiscard]] constexpr std::uint64_t sat_u64(Float value) {
  return saturate<std::uint64_t>(value);
}

}  // namespace ovrid_gui::numeric
