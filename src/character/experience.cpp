/*
 * Computes the total experience for a level: a sum of per-level steps up to 600, then steps that
 * each grow by a constant factor, with results held at the 64-bit maximum.
 */
#include "character/experience.hpp"

#include <cmath>
#include <limits>

namespace ovrid_gui::character {
namespace {

constexpr std::uint32_t SUM_LAST_LEVEL = 600;
constexpr double GROWTH_PAST_SUM = 1.3949983375782;
constexpr std::uint64_t U64_MAX = std::numeric_limits<std::uint64_t>::max();

std::uint64_t add_saturating(std::uint64_t a, std::uint64_t b) { return a > U64_MAX - b ? U64_MAX : a + b; }

// Level 3 adds 30 * 2 * 7 - 80 = 340 to the base, giving 440; level 4 adds 640, giving 1080.
std::uint64_t summed(std::uint32_t level) {
  std::uint64_t total = 100;
  for (std::uint64_t k = 2; k + 1 <= level; ++k) total = add_saturating(total, 30 * k * (k + 5) - 80);
  return total;
}

std::uint64_t saturated(double value) {
  // Converting a double of 2^64 or more is undefined, so it is caught first; the negated test also
  // catches NaN.
  if (!(value < 18446744073709551616.0)) return U64_MAX;
  return value <= 0 ? 0 : static_cast<std::uint64_t>(value);
}

}  // namespace

std::uint64_t exp_to_reach(std::uint32_t level) {
  if (level <= 2) return 100;
  if (level <= SUM_LAST_LEVEL) return summed(level);
  // Two neighbouring totals are needed, since their difference is the step to be scaled.
  std::uint64_t a = summed(SUM_LAST_LEVEL);
  std::uint64_t b = summed(SUM_LAST_LEVEL - 1);
  for (std::uint32_t next = SUM_LAST_LEVEL + 1; next <= level; ++next) {
    const double step = static_cast<double>(a > b ? a - b : 0) * GROWTH_PAST_SUM;
    const std::uint64_t c = saturated(std::trunc(static_cast<double>(a) + step));
    b = a;
    a = c;
    if (a == U64_MAX && b == U64_MAX) break;  // nothing grows past the top
  }
  return a;
}

}  // namespace ovrid_gui::character
