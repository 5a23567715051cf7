#pragma once
// Damage numbers rise 28 points over their 0.9 s, easing out, and fade during the last 40 %.

#include <span>
#include <string>

#include "effects/world_effects.hpp"
#include "paint/painter.hpp"
#include "view/view_geometry.hpp"

namespace ovrid_gui::world::overlays {

using paint::Point;
using view::ViewGeometry;

struct DamageLook {
  std::string text;  // "miss" for 0
  paint::Colour colour;
  friend bool operator==(const DamageLook&, const DamageLook&) = default;
};
[[nodiscard]] DamageLook damage_look(const effects::DamageNumber& number);

struct DamagePlace {
  Point at;  // the middle of the text's bottom edge
  float fade = 1;
  friend bool operator==(const DamagePlace&, const DamagePlace&) = default;
};
[[nodiscard]] DamagePlace damage_place(const effects::DamageNumber& number, vocab::Instant now, const ViewGeometry& view);

void paint_damage_numbers(paint::Painter& painter, std::span<const effects::DamageNumber> numbers, vocab::Instant now,
                          const ViewGeometry& view);

}  // namespace ovrid_gui::world::overlays
