#pragma once
// Text over a black shadow one point right and down, anchored at the middle of its bottom edge.

#include <string_view>

#include "paint/painter.hpp"

namespace ovrid_gui::paint {

// The anchor is moved to a whole physical pixel; the shadow's alpha is 220 × fade, the text's
// colour is `colour` × fade.
void paint_shadowed_text(Painter& painter, Point at, std::string_view text, Font font, Colour colour, float fade);

// The proportional font at size 11, fade 1.
void paint_small_shadowed_text(Painter& painter, Point at, std::string_view text, Colour colour);

}  // namespace ovrid_gui::paint
