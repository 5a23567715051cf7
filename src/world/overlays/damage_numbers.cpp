/*
 * Draws each damage number as shadowed text that rises from its tile and fades. damage_look
 * settles text and colour from the hit alone, damage_place settles position and fade from its age,
 * and the painter joins the two without changing the list.
 */
#include "world/overlays/damage_numbers.hpp"

#include <algorithm>
#include <array>

#include "paint/shadowed_text.hpp"
#include "world/overlays/text_rows.hpp"

namespace ovrid_gui::world::overlays {
namespace {

constexpr float LIFE_SECS = 0.9f;
constexpr float RISE = 28.0f;
constexpr float HEAD_LIFT = 30.0f;
constexpr paint::Font FONT{15.0f, paint::FontFamily::Monospace};

// Colour words with red in the lowest byte, by damage kind.
constexpr std::uint32_t MISS = 0xffb0b0b0;
constexpr std::uint32_t OWN_HIT = 0xff3848ff;
constexpr std::array<std::uint32_t, 7> BY_KIND{0xff30c8ff, 0xfff0e840, 0xff80ff70, 0xffff8848,
                                               0xffd0a8ff, 0xff38a028, 0xffffffff};
constexpr std::uint32_t KIND_6_EXTRA_6 = 0xff9840d0;

}  // namespace

DamageLook damage_look(const effects::DamageNumber& number) {
  // Zero damage is a miss whatever its kind, so this comes before the colour choice.
  if (number.damage == 0) return {"miss", colour_of_rgba(MISS)};
  // The last entry is also the colour for kinds beyond the table.
  std::uint32_t word = BY_KIND[6];
  if (number.kind == 0 && number.ours) {
    word = OWN_HIT;
  } else if (number.kind == 6) {
    word = number.raw_kind == 6 ? KIND_6_EXTRA_6 : BY_KIND[6];
  } else if (number.kind < BY_KIND.size()) {
    word = BY_KIND[number.kind];
  }
  return {std::to_string(number.damage), colour_of_rgba(word)};
}

DamagePlace damage_place(const effects::DamageNumber& number, vocab::Instant now, const ViewGeometry& view) {
  const float m = std::min(1.0f, vocab::age_secs(number.start, now) / LIFE_SECS);
  // The rise slows towards the end: halfway through life it is already 21 of 28 points.
  const float rise = RISE * (1 - (1 - m) * (1 - m));
  const Point tile = view.to_screen({number.at.x, number.at.y});
  // Opaque for the first 0.6 of life, then fading evenly: at 0.8 the fade is 0.5. Past its life a
  // number stays at full height with fade 0.
  return {{tile.x + number.dx, tile.y - HEAD_LIFT - rise}, m < 0.6f ? 1.0f : (1 - m) / 0.4f};
}

void paint_damage_numbers(paint::Painter& painter, std::span<const effects::DamageNumber> numbers, vocab::Instant now,
                          const ViewGeometry& view) {
  for (const effects::DamageNumber& number : numbers) {
    const DamageLook look = damage_look(number);
    const DamagePlace place = damage_place(number, now, view);
    paint::paint_shadowed_text(painter, place.at, look.text, FONT, look.colour, place.fade);
  }
}

}  // namespace ovrid_gui::world::overlays
