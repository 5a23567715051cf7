/*
 * Draws short-lived particles whose start, place and height come from mix over their index.
 * Arrival and teleport run the same 24 sparks in opposite directions and pair them with a ground
 * ring that grows or shrinks; the poison cloud combines popping bubbles with a ring of puffs. A
 * fade over roughly the last third of t closes all three effects.
 */
#include "casts/sparkles.hpp"

#include <algorithm>
#include <cmath>

#include "casts/effect_shapes.hpp"

namespace ovrid_gui::casts {
namespace {

constexpr Colour RING_BLUE = paint::argb(0xFF70B0F8);
constexpr Colour POISON = paint::argb(0xFFB8F070);

enum class Way { Falling, Rising };

// 24 sparks, each starting at a moment in the first half of the effect and living half of it.
void sparks(EffectCells& cells, Way way, float t, float f) {
  for (std::uint32_t i = 0; i < 24; ++i) {
    const std::uint32_t s = i * GOLDEN;
    const float u = 2.0f * (t - 0.5f * mix(s));
    if (!(u >= 0.0f && u < 1.0f)) continue;
    const bool falling = way == Way::Falling;
    // The two ramps mirror each other: falling goes from (112, 176, 248) to (240, 248, 255),
    // rising the other way, so in both a spark is palest near the ground.
    const Colour base = falling ? rgb(std::min(255.0f, std::round(112.0f + 128.0f * u)),
                                      std::min(255.0f, std::round(176.0f + 72.0f * u)),
                                      std::min(255.0f, std::round(248.0f + 7.0f * u)))
                                : rgb(240.0f - 128.0f * u, 248.0f - 72.0f * u, 255.0f - 7.0f * u);
    // A falling spark fades in over its first third and then stays lit as it settles; a rising one
    // fades out all the way up.
    const float a = falling ? std::min(3.0f * u, 1.0f) * f : f * (1.0f - u);
    if (alpha_of(a) == 0) continue;
    const float x = (2.0f * mix(s + 0xe6d5c622u) - 1.0f) * 8.0f;
    const float height = -28.0f * (0.6f + 0.4f * mix(s + 0x9f80cb0au));
    const float y = falling ? height * (1.0f - ease_out(u)) : height * ease_out(u);
    cells.plot(x, y, faded(base, a), i % 2 == 0);
  }
}

}  // namespace

void arrival(EffectCells& cells, float t) {
  const float f = clamp01((1.0f - t) / 0.3f);
  sparks(cells, Way::Falling, t, f);
  if (t > 0.4f) {
    const float v = (t - 0.4f) / 0.6f;
    ground_ring(cells, 2.0f + 17.2f * ease_out(v), 2.0f, faded(RING_BLUE, 0.8f * f));
  }
}

void teleport(EffectCells& cells, float t) {
  const float f = clamp01((1.0f - t) / 0.3f);
  sparks(cells, Way::Rising, t, f);
  ground_ring(cells, 2.0f + 19.2f * (1.0f - ease_out(t)), 2.0f, faded(RING_BLUE, 0.8f * f));
}

void poison_cloud(EffectCells& cells, float dx, float dy, float t) {
  const float f = clamp01((1.0f - t) / 0.35f);
  const Colour c1 = faded(POISON, f);

  if (c1.a != 0) {
    for (std::uint32_t k = 0; k < 7; ++k) {
      const std::uint32_t s = 0xf7ac9afcu + k * GOLDEN;
      // With mix within 0..1, a start of at most 0.65 plus a life of 0.35 lets every bubble finish
      // by t = 1.
      const float v = (t - 0.65f * mix(s + 0xa3aa7d8cu)) / 0.35f;
      if (!(v >= 0.0f && v < 1.0f)) continue;
      const float a = TWO_PI * mix(s + 0xd1d53ec6u);
      const float rr = 8.96f * mix(s);
      const float oy = 0.5f * rr * std::sin(a);
      const float x = dx + rr * std::cos(a);
      // Climbs from 6.24 points above the ground spot, 20.8 x 0.3, to just under 24.96.
      const float y = dy + oy - 20.8f * (0.3f + 0.9f * v);
      const bool front = oy > 0.0f;
      if (v < 0.8f) {
        cells.plot(x, y, c1, front);
      } else {
        // The bubble pops.
        for (const Point at : {Point{x + 2, y + 2}, Point{x - 2, y + 2}, Point{x + 2, y - 2}, Point{x - 2, y - 2}})
          cells.plot(at.x, at.y, c1, front);
      }
    }
  }

  const float spread = ease_out(std::min(4.0f * t, 1.0f));
  const float r0 = 12.8f * spread;
  const float f2 = 0.9f * f;
  // The four side cells join once the cloud has spread past half its radius, 6.4 of 12.8 points.
  const bool arms = spread > 0.5f && alpha_of(f2) != 0;
  for (std::uint32_t j = 0; j < 14; ++j) {
    const std::uint32_t s = j * GOLDEN;
    const float a = (mix(s) + static_cast<float>(j)) * TWO_PI / 14.0f;
    // The wrapped phase lifts a puff by up to 6 points and drops it back to start over, each puff
    // at its own moment.
    const float ph = std::fmod(mix(s + 0xe6d5c622u) + 0.6f * t, 1.0f);
    const float m3 = mix(s + 0xcdab8c44u);
    const float m4 = std::min(mix(s + 0xb4815266u), 1.0f);
    const float oy = 0.5f * r0 * std::sin(a);
    const float x = dx + r0 * std::cos(a);
    const float y = dy + oy - (6.0f * ph + 20.8f * (0.1f + 0.8f * m3));
    const bool front = oy > 0.0f;
    cells.plot(x, y, c1, front);
    if (!arms) continue;
    const Colour c2 = faded(rgb(88.0f - 48.0f * m4, 192.0f - 80.0f * m4, 56.0f - 8.0f * m4), f2);
    for (const Point at : {Point{x + 2, y}, Point{x - 2, y}, Point{x, y + 2}, Point{x, y - 2}})
      cells.plot(at.x, at.y, c2, front);
  }
}

}  // namespace ovrid_gui::casts
