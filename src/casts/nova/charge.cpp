#include "casts/nova/charge.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

#include "casts/effect_shapes.hpp"

namespace ovrid_gui::casts::nova {
namespace {

float fraction(float x) { return x - std::floor(x); }

// Each particle spirals inward on a flat ellipse 2 to 12 points above the feet, brightening as it
// closes in, then starts again from the rim.
void particles(EffectCells& cells, float t, std::uint32_t level, float radius) {
  const std::uint32_t n = 2 * level + 6;
  for (std::uint32_t i = 0; i < n; ++i) {
    const std::uint32_t g = i * GOLDEN;
    const float speed = (0.6f + 0.4f * mix(g + 0x2E2AC13Au)) * 0.9f;
    const float u = fraction(mix(g) + t / speed);
    const float theta = (2.0f + 2.0f * mix(g + 0x8A8043AEu)) * t + TWO_PI * mix(g + 0x5C558274u);
    const Colour colour = faded(rgb(76.0f + 148.0f * u, 76.0f + 156.0f * u, 255.0f), 0.5f + 0.5f * u);
    const float rad = (0.6f + 0.4f * mix(g - 0x4754FB18u)) * (1.0f - u) * (1.0f - u) * radius;
    const float oy = 0.5f * rad * std::sin(theta);
    cells.plot(rad * std::cos(theta), oy - 2.0f * (1.0f + 5.0f * mix(g - 0x192A39DEu)), colour, oy > 0.0f);
  }
}

// Bands flying in from 192 points away toward the feet from eight directions, their heads
// brightest, their cores turning from blue to white as they close in.
void streaks(EffectCells& cells, float t) {
  for (std::uint32_t j = 0; j < 8; ++j) {
    const float phi = (static_cast<float>(j) + 0.5f) * TWO_PI / 8.0f;
    const float s = std::sin(phi);
    const float c = std::cos(phi);
    const bool front = s > 0.0f;
    for (std::uint32_t k = 0; k < 4; ++k) {
      const std::uint32_t seed = (4 * j + k) * GOLDEN;
      const float o = fraction(0.1f * mix(seed + 0x1500875Cu) + 0.25f * static_cast<float>(k) + t / 1.2f);
      const float reach = (1.0f - o * o) * 192.0f;
      if (reach < 4.0f) continue;
      const float wobble = 2.0f * (1.0f - o) * std::sin(TWO_PI * mix(seed + 0x432B4896u) + 4.0f * PI * o);
      const Point base{reach * c + wobble * s, reach * s - 6.0f - wobble * c};
      const float length = 3.0f * o + 5.0f;
      const float fade_in = std::min(5.0f * o, 1.0f);
      for (float d = 0.0f; d <= length; d += 0.5f) {
        const float half = d < 1.5f ? 1.3f * std::sqrt(d / 1.5f)
                           : d < 3.0f ? 1.3f
                                      : 1.3f * (1.0f - (d - 3.0f) / (length - 3.0f));
        const float opacity = (1.0f - 0.7f * d / length) * fade_in;
        if (alpha_of(opacity) == 0) continue;
        // Most points land on a cell an earlier one took: a colour is worked out only for a new
        // cell (its alpha is that of the opacity, above 0 here).
        for (float m = 0.0f; m <= half; m += 0.5f) {
          std::optional<Colour> worked_out;
          const auto colour = [&] {
            if (!worked_out) {
              const float across = std::clamp(std::max(half == 0.0f ? 0.0f : m / half, 1.0f - o), 0.0f, 1.0f);
              worked_out = faded(rgb(244.0f - 132.0f * across, 248.0f - 88.0f * across, 255.0f), opacity);
            }
            return *worked_out;
          };
          cells.plot_visible(base.x + 2.0f * (d * c + m * s), base.y + 2.0f * (d * s - m * c), front, colour);
          // On the middle line both sides are the same point.
          if (m != 0.0f) {
            cells.plot_visible(base.x + 2.0f * (d * c - m * s), base.y + 2.0f * (d * s + m * c), front, colour);
          }
        }
      }
    }
  }
}

}  // namespace

void paint_charge(EffectCells& cells, float t, std::uint8_t level) {
  cells.clear();
  const std::uint32_t lv = std::min<std::uint32_t>(level, 12);
  const float f = static_cast<float>(lv) / 12.0f;
  particles(cells, t, lv, 10.0f * f + 8.0f);
  streaks(cells, t);
  // The glow ring pulses between 0.35 and 0.7, one and a half times a second.
  const float p = (0.5f * std::sin(TWO_PI * 1.5f * t) + 0.5f) * 0.35f + 0.35f;
  const std::uint8_t a = alpha_of(p);
  const auto v = static_cast<std::uint8_t>(std::min(trunc_u32(76.0f * p + 0.5f), 255u));
  ground_ring(cells, 6.0f * f + 6.0f, 2.0f, Colour{v, v, a, a});
}

}  // namespace ovrid_gui::casts::nova
