#pragma once
// Edges on whole physical pixels, so that neighbouring shapes meet without seams or overlaps at
// any display scale.

#include "paint/painter.hpp"

namespace ovrid_gui::paint {

// round(v × ppp) / ppp, halves rounded away from zero.
[[nodiscard]] float snap(float v, float pixels_per_point);
// Each edge snapped on its own.
[[nodiscard]] Rect snap(const Rect& rect, float pixels_per_point);

// One filled rectangle, each edge snapped; square corners, no outline.
void fill_rect_px(Painter& painter, const Rect& rect, Colour colour);

}  // namespace ovrid_gui::paint
