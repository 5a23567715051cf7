/*
 * Draws two falling effects, each split at the moment of impact into a falling and a landed part.
 * The public functions pick the part by time; the helpers scale its time to 0..1, square it for a
 * fall that gains speed, and use what is left of the burst as its fade. The scatter comes from mix
 * over indices and fixed offsets, so nothing is kept between frames.
 */
#include "casts/sky_fall.hpp"

#include <algorithm>
#include <cmath>

#include "casts/effect_shapes.hpp"
#include "casts/flame.hpp"

namespace ovrid_gui::casts {
namespace {

constexpr Colour ROCK = paint::argb(0xFF583828);
constexpr Colour HOT_ROCK = paint::argb(0xFFB05018);
constexpr Colour BLAST_WHITE = paint::argb(0xFFF4FFFF);
constexpr Colour BLAST_LIGHT = paint::argb(0xFF88F0FF);
constexpr Colour BLAST_BLUE = paint::argb(0xFF3098E0);
constexpr Colour BLAST_SMOKE = paint::argb(0xFF90A8C0);
constexpr Colour BLAST_SCORCH = paint::argb(0xFF203858);

// Back along the rock's path: (-32, -96) over its length.
constexpr Point BACK{-0.31622777f, -0.94868330f};

constexpr Colour shadow(std::uint8_t alpha) { return {0, 0, 0, alpha}; }

// The rock starts at (-32, -96) from the target and closes in with the square of v. At t = 0.275,
// v is 0.5 and k is 0.75, so it is still (-24, -72) away with half the time gone.
void rock_falling(EffectCells& cells, float dx, float dy, float t) {
  const float v = t / 0.55f;
  const float k = 1.0f - v * v;
  const Point c{dx - 32.0f * k, dy - 96.0f * k};
  const Point side{BACK.y, -BACK.x};

  for (int i = -2; i <= 2; ++i) {
    for (int j = -2; j <= 2; ++j) {
      const float fi = static_cast<float>(i);
      const float fj = static_cast<float>(j);
      const float r = std::hypot(fi, fj);
      // Cuts only the four corners of the 5 x 5 block: (2, 2) lies at 2.83, while (2, 1) at 2.24
      // stays. The centre has r = 0, so its test below must come before the division by r.
      if (r > 2.4f) continue;
      // The face turned toward the flight glows.
      const Colour colour = i == 0 && j == 0                         ? HOT_ROCK
                            : (BACK.x * fi + BACK.y * fj) / r < -0.5f ? FIRE_WHITE
                                                                       : ROCK;
      cells.plot(c.x + 2.0f * fi, c.y + 2.0f * fj, colour, true);
    }
  }

  const std::uint32_t frame = floor_u32(40.0f * t);
  for (std::uint32_t p = 0; p < 16; ++p) {
    const float f = static_cast<float>(p) / 16.0f;
    // Adding frame to p moves the pattern of sideways offsets one particle towards the rock at
    // each step of frame.
    const float jitter = mix((frame + p) * GOLDEN) - 0.5f;
    // The trail starts 6.8 points behind the rock's centre, 2 x 3.4, and its sixteen particles lie
    // 2 points apart.
    const Point at = c + 2.0f * (static_cast<float>(p) + 3.4f) * BACK + 6.4f * jitter * side;
    const Colour colour = faded(f < 0.7f ? lerp_colour(FIRE_WHITE, FIRE_RED, f / 0.7f) : FIRE_SMOKE, 1.0f - 0.8f * f);
    cells.plot(at.x, at.y, colour, true);
    if (f < 0.5f) cells.plot(at.x + 2.0f * side.x, at.y + 2.0f * side.y, colour, true);
  }

  ground_ring_at(cells, dx, dy, 3.2f * (1.0f + 3.0f * v), 1.5f, shadow(static_cast<std::uint8_t>(trunc_u32(std::min(120.0f * v, 255.0f)))));
}

void rock_landed(EffectCells& cells, float dx, float dy, float t) {
  const float w = (t - 0.55f) / 0.45f;
  const float fade = 1.0f - w;
  const bool visible = alpha_of(fade) != 0;

  if (w < 0.2f && visible) {
    const Colour flash = faded(FIRE_WHITE, fade);
    for (int i = -2; i <= 2; ++i)
      for (int j = -4; j <= 0; ++j) cells.plot(dx + 2.0f * i, dy + 2.0f * j, flash, true);
  }
  for (std::uint32_t i = 0; i < 8; ++i) {
    // The square root with a fixed turning angle spreads the columns evenly over a disc instead of
    // crowding them at the centre; the y offset is halved to lay the disc on the ground.
    const float rho = 15.36f * std::sqrt(static_cast<float>(i) / 8.0f);
    const float theta = 2.399963f * static_cast<float>(i);
    const FlameColumn column{dx + rho * std::cos(theta), dy + 0.5f * rho * std::sin(theta), i, 0.0f,
                             6.4f * (1.0f + mix(0x6D5C6220u + i * GOLDEN))};
    flame_column(cells, column, w, w, fade, column.y > dy);
  }
  if (visible) {
    const Colour ember = faded(FIRE_EMBER, fade);
    const Colour hot = faded(HOT_ROCK, fade);
    for (std::uint32_t j = 0; j < 10; ++j) {
      const std::uint32_t q = j * GOLDEN;
      const float theta = (static_cast<float>(j) + mix(q + 0x3B07EE64u)) * TWO_PI / 10.0f;
      const float r = 25.6f * w * (0.8f + 0.8f * mix(q + 0x21DDB486u));
      // w x (1 - w) makes the hop a parabola, zero at impact and at the end, with its top of 25.6
      // points at w = 0.5 before the random factor.
      const float jump = 102.4f * w * (1.0f - w) * (0.6f + 0.8f * mix(q + 0xDA88B96Eu));
      const float oy = 0.5f * r * std::sin(theta) - jump;
      cells.plot(dx + r * std::cos(theta), dy + oy, j % 3 == 0 ? ember : hot, oy > 0.0f);
    }
  }
  ground_ring_at(cells, dx, dy, 25.6f * (0.5f + 2.0f * (1.0f - fade * fade)), 2.0f, faded(FIRE_EMBER, 0.7f * fade));
  if (!visible) return;
  const Colour crater = faded(FIRE_SCORCH, fade);
  for (std::uint32_t k = 0; k < 20; ++k) {
    const float a = TWO_PI * static_cast<float>(k) / 20.0f;
    cells.plot(dx + 12.8f * std::cos(a), dy + 6.4f * std::sin(a), crater, false);
  }
}

void drop_falling(EffectCells& cells, std::uint32_t drop, float dx, float dy, float tau, std::uint32_t frame) {
  const float u = tau / 0.35f;
  // Falls straight down from 112 points above: halfway, at u = 0.5, the drop is still 84 points
  // up.
  const float y0 = dy - 112.0f * (1.0f - u * u);
  for (int i = -1; i <= 1; ++i) {
    for (int j = -1; j <= 1; ++j) {
      const bool corner = i != 0 && j != 0;
      cells.plot(dx + 2.0f * i, y0 + 2.0f * j, corner ? BLAST_LIGHT : BLAST_WHITE, true);
    }
  }
  for (const Point at : {Point{dx - 4, y0}, Point{dx + 4, y0}, Point{dx, y0 + 4}}) cells.plot(at.x, at.y, BLAST_BLUE, true);
  for (std::uint32_t k = 0; k < 8; ++k) {
    const float f = static_cast<float>(k) / 8.0f;
    const float jitter = mix((frame + 7 * drop + k) * GOLDEN) - 0.5f;
    const Colour colour = faded(f < 0.6f ? lerp_colour(BLAST_LIGHT, BLAST_BLUE, f / 0.6f) : BLAST_SMOKE, 1.0f - 0.8f * f);
    cells.plot(dx + 4.0f * jitter, y0 - 2.0f * static_cast<float>(k + 2), colour, true);
  }
  ground_ring_at(cells, dx, dy, 2.0f * (1.0f + 2.0f * u), 1.5f, shadow(static_cast<std::uint8_t>(trunc_u32(std::min(110.0f * u, 255.0f)))));
}

void drop_burst(EffectCells& cells, std::uint32_t drop, float dx, float dy, float tau) {
  const float e = (tau - 0.35f) / 0.4f;
  const float fade = 1.0f - e;
  const bool visible = alpha_of(fade) != 0;
  if (e < 0.25f && visible) {
    const Colour flash = faded(BLAST_WHITE, fade);
    for (int i = -1; i <= 1; ++i)
      for (int j = -3; j <= -1; ++j) cells.plot(dx + 2.0f * i, dy + 2.0f * j, flash, true);
  }
  if (visible) {
    // The radius grows from 3 to 11 points, quickly at first, as fade squared drops fastest near
    // 1.
    const float rho = 2.0f * (1.5f + 4.0f * (1.0f - fade * fade));
    const Colour colour = faded(lerp_colour(BLAST_WHITE, BLAST_BLUE, e), fade);
    for (std::uint32_t k = 0; k < 8; ++k) {
      // The keys k + 8 x drop run from 0 to 7 and from 8 to 15, so the two bursts draw on separate
      // keys.
      const float a = (static_cast<float>(k) + mix((k + 8 * drop) * GOLDEN + 0x1106DFACu)) * TWO_PI / 8.0f;
      cells.plot(dx + rho * std::cos(a), dy - 4.0f + rho * std::sin(a), colour, true);
    }
  }
  ground_ring_at(cells, dx, dy, 2.0f + 7.6f * (1.0f - fade * fade), 2.0f, faded(BLAST_LIGHT, 0.8f * fade));
  if (!visible) return;
  const Colour scorch = faded(BLAST_SCORCH, fade);
  for (std::uint32_t k = 0; k < 8; ++k) {
    const float a = TWO_PI * static_cast<float>(k) / 8.0f;
    cells.plot(dx + 4.0f * std::cos(a), dy + 2.0f * std::sin(a), scorch, false);
  }
}

}  // namespace

void meteorite(EffectCells& cells, float dx, float dy, float t) {
  if (t < 0.55f) {
    rock_falling(cells, dx, dy, t);
  } else {
    rock_landed(cells, dx, dy, t);
  }
}

void blast_flame(EffectCells& cells, float dx, float dy, float t) {
  const std::uint32_t frame = floor_u32(40.0f * t);
  // The second drop falls on the same spot 0.1 later. Each lasts 0.75, so they run from 0 to 0.75
  // and from 0.1 to 0.85, and nothing is drawn after that.
  for (std::uint32_t drop = 0; drop < 2; ++drop) {
    const float tau = t - 0.1f * static_cast<float>(drop);
    if (!(tau >= 0.0f && tau < 0.75f)) continue;
    if (tau < 0.35f) {
      drop_falling(cells, drop, dx, dy, tau, frame);
    } else {
      drop_burst(cells, drop, dx, dy, tau);
    }
  }
}

}  // namespace ovrid_gui::casts
