/*
 * Draws two effects around the caster as pure functions of t, keeping nothing between frames.
 * Circles are squashed to half height to lie on the ground, and heads, tails and sparks are
 * plotted 6 points higher. Their ground y, taken before that shift, decides whether a cell is in
 * front of the figures. A cell keeps its first colour, so whatever is plotted earlier covers what
 * follows.
 */
#include "casts/dragon_wave.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "casts/effect_shapes.hpp"
#include "casts/flame.hpp"

namespace ovrid_gui::casts {
namespace {

constexpr std::uint8_t HEADS = 8;
constexpr Colour HEAD_COLOUR = paint::argb(0xFFE8D8FF);
constexpr Colour BODY_COLOUR = paint::argb(0xFF9858E0);
constexpr Colour WAVE_RING = paint::argb(0xFF602898);
constexpr Colour NOVA_WHITE = paint::argb(0xFFFFF8D8);

// The eight arms of the nova's flash, in drawing order.
constexpr std::array<Point, 8> STAR_ARMS{
    {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}}};

// Sixteen sparks turn and close in on the caster as ease_out(u) rises. Their colour runs from
// (248, 192, 64) to (255, 248, 216), which is NOVA_WHITE, so the flash that follows takes over
// without a jump.
void nova_gathering(EffectCells& cells, float t) {
  const float u = t / 0.3f;
  const float uc = clamp01(u);
  const Colour colour = rgb(248.0f + 7.0f * uc, 192.0f + 56.0f * uc, 64.0f + 152.0f * uc);
  for (std::uint32_t i = 0; i < 16; ++i) {
    const float a = static_cast<float>(i) * TWO_PI / 16.0f + 2.0f * u;
    // The mix term depends on i alone, so each spark keeps its own share of the radius from frame
    // to frame.
    const float r = 32.0f * (0.7f + 0.3f * mix(i * GOLDEN)) * (1.0f - ease_out(u));
    const float oy = 0.5f * r * std::sin(a);
    cells.plot(r * std::cos(a), oy - 6.0f, colour, oy > 0.0f);
  }
}

}  // namespace

void dragon_wave(EffectCells& cells, float angle, float t) {
  const float w = ease_out(t);
  // Full strength until t = 0.7, then an even fade: t = 0.85 gives 0.5.
  const float f = clamp01((1.0f - t) / 0.3f);
  const Colour head = faded(HEAD_COLOUR, f);
  const Colour body = faded(BODY_COLOUR, f);

  std::array<float, HEADS> xs{}, ys{}, bases{};
  for (std::uint8_t i = 0; i < HEADS; ++i) {
    bases[i] = static_cast<float>(i) * TWO_PI / 8.0f + angle;
    // Each head turns by 1.2 radians while its radius grows to 64, which makes the path a spiral.
    const float a = bases[i] + 1.2f * w;
    const float lift = 2.0f * std::sin(4.0f * PI * w + static_cast<float>(i));
    xs[i] = 64.0f * w * std::cos(a);
    ys[i] = 0.5f * 64.0f * w * std::sin(a) + lift;
  }
  std::array<std::uint8_t, HEADS> order{};
  // The heads lowest on screen, the nearest ones, go first and so keep their cells where heads and
  // tails overlap.
  order_by_descending(ys, order);

  for (const std::uint8_t i : order) {
    const float x = xs[i];
    const float y = ys[i];
    if (head.a != 0) {
      const bool front = y > 0.0f;
      cells.plot(x, y - 6.0f, head, front);
      for (const Point at : {Point{x + 2, y - 6}, Point{x - 2, y - 6}, Point{x, y - 4}, Point{x, y - 8}})
        cells.plot(at.x, at.y, body, front);
    }
    for (std::uint8_t k = 1; k <= 10; ++k) {
      // Each tail cell sits where the head was 0.03 * k earlier in w, by the same path formulas,
      // so a change to the head's path has to be made here too. At w = 0.1 only k = 1 to 3 are
      // drawn; k = 4 gives -0.02, and later ones lie further below zero.
      const float wk = w - 0.03f * static_cast<float>(k);
      if (wk < 0.0f) break;
      const float q = std::min(1.0f, static_cast<float>(k) / 10.0f);
      // Falls along the tail to 0.2 of the head's strength at k = 10.
      const float fk = (1.0f - 0.8f * static_cast<float>(k) / 10.0f) * f;
      const Colour colour = faded(rgb(96.0f - 64.0f * q, 40.0f - 24.0f * q, 152.0f - 96.0f * q), fk);
      const float a = bases[i] + 1.2f * wk;
      const float r = 64.0f * wk;
      const float tail_y = 0.5f * r * std::sin(a) + 2.0f * std::sin(4.0f * PI * wk + static_cast<float>(i));
      cells.plot(r * std::cos(a), tail_y - 6.0f, colour, tail_y > 0.0f);
    }
  }

  if (t < 0.3f) {
    const float v = 1.0f - t / 0.3f;
    // Grows from 6 to 22.4 and slows on the way: t = 0.15 gives v = 0.5 and a radius of 18.3.
    ground_ring(cells, 6.0f + 16.4f * (1.0f - v * v), 1.5f, faded(WAVE_RING, v));
  }
}

void nova_release(EffectCells& cells, std::uint8_t level, float t) {
  if (t < 0.3f) {
    nova_gathering(cells, t);
    return;
  }
  const std::uint32_t l = std::min<std::uint32_t>(level, 12);
  // Restarts the clock for the burst after the gathering: t = 0.65 gives p = 0.5.
  const float p = (t - 0.3f) / 0.7f;
  const float fa = clamp01((1.0f - t) / 0.3f);
  const float e = ease_out(p);
  const float pc = clamp01(p);

  if (p < 0.12f) {
    const Colour flash = faded(NOVA_WHITE, 1.0f - p / 0.12f);
    if (flash.a != 0) {
      // Integer division, so an arm gains a cell every four levels: 3 at level 0, 4 at level 7, 6
      // at level 12.
      const std::uint32_t arm = l / 4 + 3;
      for (const Point d : STAR_ARMS) {
        for (std::uint32_t k = 1; k <= arm; ++k) {
          const float step = 2.0f * static_cast<float>(k);
          cells.plot(step * d.x, step * d.y - 6.0f, flash, true);
        }
      }
    }
    // The arms start at k = 1 and leave this cell free; it stays at full colour while they fade.
    cells.plot(0.0f, -6.0f, NOVA_WHITE, true);
  }

  // Runs the gathering's colours backwards, from NOVA_WHITE to (248, 192, 64).
  const Colour pale = rgb(255.0f - 7.0f * pc, 248.0f - 56.0f * pc, 216.0f - 152.0f * pc);
  if (alpha_of(fa) != 0) {
    // From 20 sparks at level 0 to 56 at level 12.
    const std::uint32_t n = 20 + 3 * l;
    const Colour colour = faded(pale, fa);
    for (std::uint32_t i = 0; i < n; ++i) {
      const std::uint32_t s = i * GOLDEN;
      // Every spark has its own slice of the circle, and mix shifts it from the slice's start, so
      // the ring looks uneven but keeps its shape between frames.
      const float a = (mix(s) + static_cast<float>(i)) * TWO_PI / static_cast<float>(n);
      const float r = (0.85f + 0.25f * mix(s + 0x8a8043aeu)) * 160.0f * e;
      const float oy = 0.5f * r * std::sin(a);
      cells.plot(r * std::cos(a), oy - 6.0f, colour, oy > 0.0f);
    }
  }
  const float r1 = 2.0f + 158.0f * e;
  ground_ring(cells, r1, 1.5f, faded(rgb(248.0f - 40.0f * pc, 192.0f - 136.0f * pc, 64.0f - 40.0f * pc), fa));
  ground_ring(cells, 0.8f * r1, 3.0f, faded(FIRE_SCORCH, 0.7f * fa));
  if (level != 0) {
    // Strength grows with the level: 0.45 at level 1, 0.7 at level 6 and 1 at level 12, each times
    // the closing fade.
    const float k = (0.6f * static_cast<float>(l) / 12.0f + 0.4f) * fa;
    ground_ring(cells, 0.6f * r1, 2.0f, faded(pale, k));
  }
}

}  // namespace ovrid_gui::casts
