/*
 * Draws the same text twice from one snapped anchor, the shadow first so that the text covers it
 * where they overlap.
 */
#include "paint/shadowed_text.hpp"

#include "ovrid_client/region/saturating.hpp"
#include "paint/snapped.hpp"

namespace ovrid_gui::paint {

using ovrid_client::region::saturating_cast;

void paint_shadowed_text(Painter& painter, Point at, std::string_view text, Font font, Colour colour, float fade) {
  const float ppp = painter.pixels_per_point();
  // Snapping comes before the one-point offset is added, so the shadow keeps its distance whatever
  // fraction the caller passes.
  const Point anchor{snap(at.x, ppp), snap(at.y, ppp)};
  const Colour shadow{0, 0, 0, saturating_cast<std::uint8_t>(220.0f * fade + 0.5f)};
  painter.text(anchor + Point{1, 1}, CENTRE_BOTTOM, text, font, shadow);
  painter.text(anchor, CENTRE_BOTTOM, text, font, scaled(colour, fade));
}

void paint_small_shadowed_text(Painter& painter, Point at, std::string_view text, Colour colour) {
  paint_shadowed_text(painter, at, text, Font{11.0f, FontFamily::Proportional}, colour, 1.0f);
}

}  // namespace ovrid_gui::paint
