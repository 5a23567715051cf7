#pragma once
// Small fixed marks of the world view: the target crosshair and the shadow under a figure's feet.
// Every edge lies on a whole physical pixel.

#include "paint/painter.hpp"

namespace ovrid_gui::view {

inline constexpr paint::Colour CROSSHAIR_COLOUR = paint::argb(0xFFF0E060);
inline constexpr paint::Colour FOOT_SHADOW_COLOUR = paint::argb(0x5A000000);

// Four L-shaped corner brackets framing a 14 by 14 square centred on the point, arms 4 points
// long and 2 thick, the middle of each side open.
void paint_crosshair(paint::Painter& painter, paint::Point at);

// A flat bar 3 points high and max(w / 2, 9.6) points wide, centred on the feet point.
void paint_foot_shadow(paint::Painter& painter, paint::Point at, float width);

}  // namespace ovrid_gui::view
