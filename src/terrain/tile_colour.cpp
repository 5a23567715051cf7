/*
 * Gives a tile one flat colour: the gate colour wins over everything, then the map class picks a
 * rule that reads the attribute and, for the castle, the coordinates.
 */
#include "terrain/tile_colour.hpp"

namespace ovrid_gui::terrain {

using paint::argb;
using paint::Colour;

namespace {

Colour plain_colour(std::uint8_t attribute) {
  switch (attribute) {
    case 0: return argb(0xFF3E7A34);
    case 1: return argb(0xFFC8B48C);
    case 4: return argb(0xFF2A3A24);
    case 5: return argb(0xFF7A3A2C);
    case 8:
    case 12: return paint::CLEAR;
    default: return argb(0xFF3A322A);
  }
}

Colour castle_colour(std::int32_t x, std::int32_t y, std::uint8_t attribute) {
  // Tested before the 0x04 bit, so attribute 12 is transparent even inside the gate area.
  if ((attribute & 0x08) != 0) return paint::CLEAR;
  if ((attribute & 0x04) != 0) return argb(in_castle_gate_area(x, y) ? 0xFF1C1A20 : 0xFF34303A);
  if (in_castle_bridge_area(x, y)) return argb(0xFF7A522E);
  if (attribute == 1) {
    // Unsigned addition wraps instead of overflowing and keeps the parity: x = -1, y = 0 counts as
    // odd.
    const bool even_sum = ((static_cast<std::uint32_t>(x) + static_cast<std::uint32_t>(y)) & 1u) == 0;
    return argb(even_sum ? 0xFF8C8494 : 0xFF7E7688);
  }
  return argb(0xFF5A5660);
}

}  // namespace

Colour tile_colour(MapClass map_class, std::int32_t x, std::int32_t y, std::uint8_t attribute, bool gate) {
  if (gate) return argb(0xFFE0BC38);
  switch (map_class) {
    case MapClass::Plain: return plain_colour(attribute);
    case MapClass::VeradErizad: return castle_colour(x, y, attribute);
    case MapClass::RerorOvorez: return (attribute & 0x0C) != 0 ? paint::CLEAR : argb(0xFF5C403C);
  }
  // Reached only by a value that is none of the three classes.
  return paint::CLEAR;
}

}  // namespace ovrid_gui::terrain
