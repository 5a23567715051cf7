#pragma once
// What every effect builder shares: the seed hash that gives them their repeatable scatter, the
// colour blends and fades, the saturating conversions, the facing of a directed effect, and the two
// shape plotters (a straight segment and a ring lying flat on the ground). All pure functions of
// their arguments; the plotters change only the canvas they are given.
//
// Effect geometry is 32-bit float, evaluated in the order the formulas are written, so a cell
// lands in the same place on every machine. Coordinates are points from the effect's origin, x
// right, y down; angles are radians in the same axes (0 right, pi/2 down).

#include <cstdint>
#include <span>

#include "casts/effect_cells.hpp"
#include "paint/geometry.hpp"

namespace ovrid_gui::casts {

using paint::Point;

inline constexpr float PI = 3.1415927f;
inline constexpr float TWO_PI = 6.2831855f;
inline constexpr float HALF_PI = 1.5707964f;
// The step between the seeds of neighbouring particles.
inline constexpr std::uint32_t GOLDEN = 0x9E3779B9u;

// A number in [0, 1) from a 32-bit seed, the same for the same seed.
[[nodiscard]] float mix(std::uint32_t seed);
// The noise of an integer key: mix(n × GOLDEN).
[[nodiscard]] inline float noise(std::uint32_t n) { return mix(n * GOLDEN); }

// x truncated toward zero into the type's range; NaN gives 0.
[[nodiscard]] std::uint32_t trunc_u32(float x);
[[nodiscard]] std::int32_t trunc_i32(float x);
[[nodiscard]] std::uint32_t floor_u32(float x);
// Rounded half away from zero, then saturated.
[[nodiscard]] std::int32_t round_i32(float x);

[[nodiscard]] inline float clamp01(float x) { return x < 0.0f ? 0.0f : x > 1.0f ? 1.0f : x; }
// 1 - (1 - x)^2: fast at first, slowing to a stop at x = 1.
[[nodiscard]] inline float ease_out(float x) { return 1.0f - (1.0f - x) * (1.0f - x); }
// min(1, max(0, (1 - t) / span)): full until 1 - span, then falling to 0 at t = 1.
[[nodiscard]] float fade_out(float t, float span);

// The alpha of a fade f: trunc(clamp(255 f + 0.5, 0, 255)).
[[nodiscard]] std::uint8_t alpha_of(float f);
// Every channel, alpha included, times f plus 0.5, truncated and clamped.
[[nodiscard]] Colour faded(Colour colour, float f);
// The opaque colour of three float channels, each rounded half away from zero and clamped.
[[nodiscard]] Colour rgb(float r, float g, float b);
// The opaque colour between a and b at x (clamped to [0, 1]), channel by channel, rounded.
[[nodiscard]] Colour lerp_colour(Colour a, Colour b, float x);

// (cos angle, sin angle) for a target nearer than one cell, else the unit vector toward (dx, dy).
[[nodiscard]] Point unit_direction(float angle, float dx, float dy);

// ceil(length / 2) + 1 evenly spaced points from one end to the other, both ends included.
void line(EffectCells& cells, float x0, float y0, float x1, float y1, Colour colour, bool front);
inline void line(EffectCells& cells, Point from, Point to, Colour colour, bool front) {
  line(cells, from.x, from.y, to.x, to.y, colour, front);
}
// trunc(pi r / step) points of the circle squashed to half height around (cx, cy), starting at its
// right-most point and turning toward +y; always behind the figures.
void ground_ring_at(EffectCells& cells, float cx, float cy, float r, float step, Colour colour);
inline void ground_ring(EffectCells& cells, float r, float step, Colour colour) {
  ground_ring_at(cells, 0.0f, 0.0f, r, step, colour);
}

// Orders `order` (indices into `keys`) by descending key, equal keys keeping their order: the
// parts nearest the viewer are plotted first and keep their cells.
void order_by_descending(std::span<const float> keys, std::span<std::uint8_t> order);

}  // namespace ovrid_gui::casts
