// Float to integer conversions truncate toward zero and saturate; NaN gives 0.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "numeric/saturate.hpp"

namespace ovrid_gui::numeric {
namespace {

// Feeds one table of floats to sat_i32, sat_u32 and sat_u8, because the same value stops at a
// different bound in each: 300 fits both 32-bit types but becomes 255 in a byte. Separate checks
// then cover the 64-bit conversion and double input, where the precision of the argument matters.
constexpr float inf = std::numeric_limits<float>::infinity();
constexpr float nan = std::numeric_limits<float>::quiet_NaN();

TEST(Saturate, TruncatesTowardZeroAndStopsAtTheBounds) {
  struct Case {
    float value;
    std::int32_t i32;
    std::uint32_t u32;
    std::uint8_t u8;
  };
  // The large values are exact floats. -2147483904 is -(2^31 + 256), the first float below the i32
  // range.
  const Case cases[] = {
      {3.9f, 3, 3, 3},
      {-3.9f, -3, 0, 0},
      {-0.5f, 0, 0, 0},
      {255.5f, 255, 255, 255},
      {300.0f, 300, 300, 255},
      {2147483648.0f, std::numeric_limits<std::int32_t>::max(), 2147483648u, 255},  // 2^31, one past the i32 range
      {-2147483904.0f, std::numeric_limits<std::int32_t>::min(), 0, 0},
      {4294967296.0f, std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::uint32_t>::max(), 255},
      {inf, std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::uint32_t>::max(), 255},
      {-inf, std::numeric_limits<std::int32_t>::min(), 0, 0},
      {nan, 0, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(sat_i32(c.value), c.i32) << c.value;
    EXPECT_EQ(sat_u32(c.value), c.u32) << c.value;
    EXPECT_EQ(sat_u8(c.value), c.u8) << c.value;
  }
  // This literal rounds to the float 2^64, one past the u64 range.
  EXPECT_EQ(sat_u64(1.8446744e19f), std::numeric_limits<std::uint64_t>::max());
  // The nearest float to 1.0e19, still in range, so it must come through exactly.
  EXPECT_EQ(sat_u64(1.0e19f), 9999999980506447872u);
  // A double holds this bound exactly; as a float it would round up to 2^31.
  EXPECT_EQ(sat_i32(2147483647.0), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(sat_i32(-2147483648.9), std::numeric_limits<std::int32_t>::min());
}

}  // namespace
}  // namespace ovrid_gui::numeric
