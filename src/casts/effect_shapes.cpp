/*
 * Turns the effects' float geometry and colour arithmetic into integers, colour bytes and plotted
 * cells. Conversions go through saturating_cast, so an oversized value stops at the end of its
 * type's range instead of wrapping. The two plotters compute a point count first, then step an
 * integer index and derive each position from it, so rounding errors do not add up along the
 * shape.
 */
#include "casts/effect_shapes.hpp"

#include <algorithm>
#include <cmath>

#include "ovrid_client/region/saturating.hpp"

namespace ovrid_gui::casts {

using ovrid_client::region::saturating_cast;

float mix(std::uint32_t seed) {
  std::uint32_t v = seed ^ 0x85ebca6bu;
  v ^= v >> 15;
  v *= 0x2c1b3c6du;
  v ^= v >> 12;
  // Sixteen bits fit a float exactly, so the largest result is 65535/65536 and never rounds up to
  // 1.
  return static_cast<float>(v & 0xFFFFu) / 65536.0f;
}

std::uint32_t trunc_u32(float x) { return saturating_cast<std::uint32_t>(x); }
std::int32_t trunc_i32(float x) { return saturating_cast<std::int32_t>(x); }
std::uint32_t floor_u32(float x) { return saturating_cast<std::uint32_t>(std::floor(x)); }
std::int32_t round_i32(float x) { return saturating_cast<std::int32_t>(std::round(x)); }

float fade_out(float t, float span) { return std::min(1.0f, std::max(0.0f, (1.0f - t) / span)); }

// Fades below about 0.002 give 0, which callers use to skip invisible parts; 0.5 gives 128.
std::uint8_t alpha_of(float f) { return saturating_cast<std::uint8_t>(255.0f * f + 0.5f); }

Colour faded(Colour colour, float f) { return paint::scaled(colour, f); }

Colour rgb(float r, float g, float b) {
  const auto channel = [](float v) { return saturating_cast<std::uint8_t>(std::round(v)); };
  return {channel(r), channel(g), channel(b), 255};
}

Colour lerp_colour(Colour a, Colour b, float x) {
  const float f = clamp01(x);
  const auto between = [f](std::uint8_t from, std::uint8_t to) {
    const float start = from;
    return start + (static_cast<float>(to) - start) * f;
  };
  return rgb(between(a.r, b.r), between(a.g, b.g), between(a.b, b.b));
}

Point unit_direction(float angle, float dx, float dy) {
  const float length = std::hypot(dx, dy);
  // The negated test also sends a NaN length to the angle, and it keeps a zero length out of the
  // division.
  if (!(length >= 2.0f)) return {std::cos(angle), std::sin(angle)};
  return {dx / length, dy / length};
}

void line(EffectCells& cells, float x0, float y0, float x1, float y1, Colour colour, bool front) {
  if (colour.a == 0) return;
  const float ddx = x1 - x0;
  const float ddy = y1 - y0;
  // At least 1, so a line of no length still has a divisor. A length of 9 gives n = 5 and six
  // points.
  const std::uint32_t n = std::max(1u, saturating_cast<std::uint32_t>(std::ceil(std::hypot(ddx, ddy) * 0.5f)));
  // The counter is wider than n: with i <= n, a 32-bit one could never pass a saturated n.
  for (std::uint64_t i = 0; i <= n; ++i) {
    const float f = static_cast<float>(i) / static_cast<float>(n);
    cells.plot(x0 + f * ddx, y0 + f * ddy, colour, front);
  }
}

void ground_ring_at(EffectCells& cells, float cx, float cy, float r, float step, Colour colour) {
  // A radius of 16 with step 2 gives 25 points; a zero or negative radius gives none.
  const auto n = saturating_cast<std::uint64_t>(TWO_PI * r * 0.5f / step);
  if (n == 0 || colour.a == 0) return;
  for (std::uint64_t i = 0; i < n; ++i) {
    const float a = TWO_PI * static_cast<float>(i) / static_cast<float>(n);
    cells.plot(cx + r * std::cos(a), cy + 0.5f * r * std::sin(a), colour, false);
  }
}

// Indices are stored in one byte, so order can hold at most 256 entries, and keys must be at least
// as long. Keys 1, 3, 2 give the order 1, 2, 0.
void order_by_descending(std::span<const float> keys, std::span<std::uint8_t> order) {
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<std::uint8_t>(i);
  // An insertion sort: equal keys keep their order.
  for (std::size_t i = 1; i < order.size(); ++i) {
    const std::uint8_t moving = order[i];
    std::size_t j = i;
    while (j > 0 && keys[order[j - 1]] < keys[moving]) {
      order[j] = order[j - 1];
      --j;
    }
    order[j] = moving;
  }
}

}  // namespace ovrid_gui::casts
