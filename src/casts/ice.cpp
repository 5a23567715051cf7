/*
 * Plots the cells of three ice phases on a canvas. ice_seal splits the progress t among them:
 * streaks close in until 0.25, spikes stand from 0.15 to 0.75, and the burst takes the rest, so
 * the first two overlap. The spike and burst functions take their own centre and progress, so they
 * also work without ice_seal. Rings are flattened ellipses, and a cell on the lower half, with oy
 * above 0, is flagged for the pass in front of the figures.
 */
#include "casts/ice.hpp"

#include <algorithm>
#include <cmath>

#include "casts/effect_shapes.hpp"

namespace ovrid_gui::casts {

void ice_seal(EffectCells& cells, float dx, float dy, float t) {
  if (t < 0.25f) {
    // The radius shrinks with the square of the time left: at t = 0.125, left is 0.25 and r is
    // 8.8.
    const float left = (1.0f - 4.0f * t) * (1.0f - 4.0f * t);
    const float e = ease_out(4.0f * t);
    const float r = 35.2f * left;
    const float k = 1.0f - 0.5f * e;
    for (std::uint32_t i = 0; i < 8; ++i) {
      const std::uint32_t s = 0x8A8043AEu + i * GOLDEN;
      const float theta = (static_cast<float>(i) + mix(s)) * TWO_PI / 8.0f;
      const float lift = -16.0f * (0.4f + 0.6f * mix(s + 0x2E2AC13Au)) * k;
      const float oy = 0.5f * r * std::sin(theta);
      const Point head{dx + r * std::cos(theta), dy + oy + lift};
      const bool front = oy > 0.0f;
      const float c = std::cos(theta);
      const float sn = std::sin(theta);
      // A streak pointing away from the target, head first.
      cells.plot(head.x, head.y, ICE_WHITE, front);
      // The vertical step is half the horizontal one, matching the flattened ellipse.
      cells.plot(head.x + 4.0f * c, head.y + 2.0f * sn, ICE_LIGHT, front);
      cells.plot(head.x + 8.0f * c, head.y + 4.0f * sn, ICE_BLUE, front);
    }
  }
  if (t >= 0.15f && t < 0.75f) ice_spikes(cells, dx, dy, ease_out(std::min((t - 0.15f) / 0.15f, 1.0f)), t);
  // Stretches the last quarter of the cast to the burst's full range: t = 0.875 gives u = 0.5.
  if (t >= 0.75f) ice_shatter(cells, dx, dy, 4.0f * (t - 0.75f));
}

void ice_spikes(EffectCells& cells, float x, float y, float g, float t) {
  const float spin = 3.0f * PI * t;
  for (std::uint32_t i = 0; i < 9; ++i) {
    const std::uint32_t s = i * GOLDEN;
    // Column height in cells: a mix of 0.5 at full growth gives 6. A column that rounds to 0 is
    // skipped.
    const std::int32_t n = round_i32((1.0f + mix(s + 0x432B4896u)) * 4.0f * g);
    if (n <= 0) continue;
    const float a = (static_cast<float>(i) + 0.3f * mix(s + 0x1500875Cu)) * TWO_PI / 9.0f;
    const float oy = 4.4f * std::sin(a);
    const Point foot{x + 8.8f * std::cos(a), y + oy};
    const bool glint = std::cos(a - spin) > 0.85f;
    for (std::int32_t k = 0; k < n; ++k) {
      const float f = static_cast<float>(k) / static_cast<float>(n);
      // The tip is white only above three quarters of the height: with n = 8 just k = 7 (0.875)
      // qualifies, with n = 4 none does.
      const Colour colour =
          glint || f > 0.75f ? ICE_WHITE : lerp_colour(ICE_BLUE, ICE_LIGHT, std::min(f / 0.75f, 1.0f));
      cells.plot(foot.x, foot.y - 2.0f * static_cast<float>(k), colour, oy > 0.0f);
    }
  }
}

void ice_shatter(EffectCells& cells, float x, float y, float u) {
  const float fade = 1.0f - u;
  if (alpha_of(fade) == 0) return;
  const float e = ease_out(u);
  // Zero at both ends with a peak of 0.25 at u = 0.5, so fragments rise and fall back, by at most
  // a quarter of h.
  const float arc = u * (1.0f - u);
  const Colour white = faded(ICE_WHITE, fade);
  const Colour light = faded(ICE_LIGHT, fade);
  for (std::uint32_t j = 0; j < 18; ++j) {
    const std::uint32_t s = j * GOLDEN;
    const float theta = (static_cast<float>(j) + mix(s + 0x715609D0u)) * TWO_PI / 18.0f;
    const float r = 8.8f + 16.0f * (0.6f + 1.2f * mix(s + 0x9F80CB0Au)) * e;
    const float h = 64.0f * (0.4f + 0.6f * mix(s + 0xB6962BA7u));
    const float oy = 0.5f * r * std::sin(theta);
    cells.plot(x + r * std::cos(theta), y + oy - (h * arc + 2.0f), j % 3 == 0 ? white : light, oy > 0.0f);
  }
}

}  // namespace ovrid_gui::casts
