/*
 * Draws four auras in points from the caster, with dx and dy shifting them to the target. Two
 * variants share one rising routine steered by a constant form; comets and bursts have their own.
 * Orbits are flattened to half height by halving the sine, while the burst's spokes stay round,
 * and the sign of the sine decides whether a cell goes in front.
 */
#include "casts/support_aura.hpp"

#include <algorithm>
#include <cmath>

#include "casts/effect_shapes.hpp"

namespace ovrid_gui::casts {
namespace {

struct RisingForm {
  Colour head;
  Colour tail;
  std::uint32_t particles;
  bool crosses;  // every fourth particle is a small cross
  bool columns;  // six turning light columns and, on oneself, the wide wave
};
constexpr RisingForm HEAL{paint::argb(0xFFE8FFD8), paint::argb(0xFF48D058), 16, true, false};
constexpr RisingForm LIGHT_OF_LIFE{paint::argb(0xFFFFF8D0), paint::argb(0xFFF0B830), 26, false, true};
constexpr Colour WAVE_INNER = paint::argb(0xFFA87418);
constexpr Colour ATTACK_FLASH = paint::argb(0xFFFFE8D0);
constexpr Colour ATTACK_ARMS = paint::argb(0xFFE84030);

void rising(EffectCells& cells, const RisingForm& form, float dx, float dy, float t) {
  const float k = clamp01((1.0f - t) / 0.3f);
  for (std::uint32_t i = 0; i < form.particles; ++i) {
    // Starts spread over the first 0.45 and a life of 0.55 bring the last particle to its end by t
    // = 1. One that starts at 0.225 is halfway, o = 0.5, at t = 0.5.
    const float o = (t - 0.45f * noise(300 + i)) / 0.55f;
    if (!(o >= 0.0f && o < 1.0f)) continue;
    // Each particle turns 0.6 of a circle while it rises, which gives a spiral.
    const float a = TWO_PI * (0.6f * o + noise(310 + i));
    const float rho = 11.2f * (0.6f + 0.4f * noise(320 + i));
    const float rise = 28.8f * (0.6f + 0.4f * noise(330 + i)) * ease_out(o);
    const Colour colour = faded(lerp_colour(form.head, form.tail, o), (1.0f - o) * k);
    if (colour.a == 0) continue;
    const float oy = 0.5f * rho * std::sin(a);
    const Point p{dx + rho * std::cos(a), dy + oy - rise};
    const bool front = oy > 0.0f;
    cells.plot(p.x, p.y, colour, front);
    if (form.crosses && i % 4 == 0) {
      for (const Point d : {Point{2, 0}, Point{-2, 0}, Point{0, 2}, Point{0, -2}})
        cells.plot(p.x + d.x, p.y + d.y, colour, front);
    }
  }

  if (form.columns) {
    const float w = 1.0f - std::min(t / 0.4f, 1.0f);
    // The columns shoot up during the first 0.4: at t = 0.2, w is 0.5 and 14.4 x 0.75 = 10.8 gives
    // 10 rows; the full height is 14.
    const std::uint32_t rows = trunc_u32(14.4f * (1.0f - w * w));
    for (std::uint32_t column = 0; column < 6 && rows > 0; ++column) {
      const float beta = TWO_PI * static_cast<float>(column) / 6.0f + 2.0f * t;
      const float oy = 5.76f * std::sin(beta);
      const Point base{dx + 11.52f * std::cos(beta), dy + oy};
      for (std::uint32_t j = 0; j < rows; ++j) {
        const float f = static_cast<float>(j) / static_cast<float>(rows);
        const Colour colour = faded(lerp_colour(form.head, form.tail, std::min(f, 1.0f)), (1.0f - f) * k * 0.8f);
        cells.plot(base.x, base.y - 2.0f * static_cast<float>(j), colour, oy > 0.0f);
      }
    }
  }

  const float q = 1.0f - std::min(4.0f * t, 1.0f);
  ground_ring_at(cells, dx, dy, 2.0f + 12.4f * (1.0f - q * q), 1.5f, faded(form.tail, k));

  // Cast on oneself, the light runs out in a wide wave.
  if (form.columns && !(std::hypot(dx, dy) >= 2.0f)) {
    const float strength = clamp01((1.0f - t) / 0.4f);
    // The wave is centred on the caster, not on dx and dy, and grows toward 192 points, far past
    // the 14.4 of the ring above.
    const float r = 2.0f + 190.0f * ease_out(t);
    ground_ring(cells, r, 1.5f, faded(form.head, strength));
    ground_ring(cells, 0.8f * r, 3.0f, faded(WAVE_INNER, 0.7f * strength));
  }
}

void comets(EffectCells& cells, float dx, float dy, float t) {
  const float strength = std::min(t / 0.1f, 1.0f) * clamp01(4.0f * (1.0f - t));
  for (std::uint32_t k = 0; k < 3; ++k) {
    const float height = 4.0f + 5.0f * static_cast<float>(k);
    // Three turns over the whole effect, with the comets a third of a circle apart; the tail cells
    // follow 0.18 radians behind each other.
    const float theta = (3.0f * t + static_cast<float>(k) / 3.0f) * TWO_PI;
    for (std::uint32_t i = 0; i < 7; ++i) {
      const float l = static_cast<float>(i) / 7.0f;
      const Colour colour = faded(rgb(232.0f - 160.0f * l, 255.0f - 47.0f * l, 216.0f - 128.0f * l), (1.0f - l) * strength);
      const float a = theta - 0.18f * static_cast<float>(i);
      const float oy = 5.6f * std::sin(a);
      cells.plot(dx + 11.2f * std::cos(a), dy + oy - height, colour, oy > 0.0f);
    }
  }
}

// Sixteen spokes of three cells each around q, growing out over the burst's own progress u.
void spokes(EffectCells& cells, Point q, float u, float strength, float turn) {
  // The range test comes first, so bursts can call this for a burst that hasn't begun or is over.
  if (!(u >= 0.0f && u < 1.0f) || alpha_of(strength) == 0) return;
  const float rho = 25.6f * ease_out(u);
  const Colour colour = faded(rgb(255.0f - 23.0f * u, 232.0f - 168.0f * u, 208.0f - 160.0f * u), strength);
  for (std::uint32_t i = 0; i < 16; ++i) {
    const float a = TWO_PI * (static_cast<float>(i) + turn) / 16.0f;
    const float c = std::cos(a);
    const float s = std::sin(a);
    // The clamp keeps the inner cells at the centre while rho is below 4; negative radii would put
    // them on the opposite spoke.
    for (const float r : {std::max(rho, 0.0f), std::max(rho - 2.0f, 0.0f), std::max(rho - 4.0f, 0.0f)})
      cells.plot(q.x + r * c, q.y + r * s, colour, s > 0.0f);
  }
}

void bursts(EffectCells& cells, float dx, float dy, float t) {
  const Point q{dx, dy - 8.8f};
  const float k = clamp01((1.0f - t) / 0.3f);
  if (t < 0.2f) {
    cells.plot(q.x, q.y, ATTACK_FLASH, true);
    for (const Point d : {Point{2, 0}, Point{-2, 0}, Point{0, 2}, Point{0, -2}})
      cells.plot(q.x + d.x, q.y + d.y, ATTACK_ARMS, true);
  }
  const float u = t / 0.6f;
  spokes(cells, q, u, (1.0f - u) * k, 0.0f);
  // The second burst starts at 0.3, halfway through the first, and half a spoke's turn, 11.25
  // degrees, sets its spokes between the earlier ones.
  const float e = (t - 0.3f) / 0.6f;
  spokes(cells, q, e, k * (1.0f - e), 0.5f);
}

}  // namespace

void support_aura(EffectCells& cells, std::uint8_t variant, float dx, float dy, float t) {
  switch (variant) {
    case 0: rising(cells, HEAL, dx, dy, t); return;
    case 1: comets(cells, dx, dy, t); return;
    case 2: bursts(cells, dx, dy, t); return;
    case 3: rising(cells, LIGHT_OF_LIFE, dx, dy, t); return;
    default: return;
  }
}

}  // namespace ovrid_gui::casts
