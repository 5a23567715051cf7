/*
 * Rounds edges in physical pixels and converts them back to points.
 */
#include "paint/snapped.hpp"

#include <cmath>

namespace ovrid_gui::paint {

// At scale 1.5, 3 points are 4.5 pixels, rounded to 5, or about 3.33 points.
float snap(float v, float pixels_per_point) { return std::round(v * pixels_per_point) / pixels_per_point; }

Rect snap(const Rect& rect, float pixels_per_point) {
  return {snap(rect.left, pixels_per_point), snap(rect.top, pixels_per_point), snap(rect.right, pixels_per_point),
          snap(rect.bottom, pixels_per_point)};
}

void fill_rect_px(Painter& painter, const Rect& rect, Colour colour) {
  painter.fill_rect(snap(rect, painter.pixels_per_point()), colour);
}

}  // namespace ovrid_gui::paint
