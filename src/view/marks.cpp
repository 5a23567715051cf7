#include "view/marks.hpp"

#include <algorithm>
#include <array>

#include "paint/snapped.hpp"

namespace ovrid_gui::view {
namespace {

// Offsets from the point: left, top, right, bottom; per corner the bar across, then the bar down.
constexpr std::array<paint::Rect, 8> CROSSHAIR_BARS{{
    {-7, -7, -3, -5},
    {-7, -7, -5, -3},
    {3, -7, 7, -5},
    {5, -7, 7, -3},
    {-7, 5, -3, 7},
    {-7, 3, -5, 7},
    {3, 5, 7, 7},
    {5, 3, 7, 7},
}};

}  // namespace

void paint_crosshair(paint::Painter& painter, paint::Point at) {
  for (const paint::Rect& bar : CROSSHAIR_BARS) {
    paint::fill_rect_px(painter, {at.x + bar.left, at.y + bar.top, at.x + bar.right, at.y + bar.bottom},
                        CROSSHAIR_COLOUR);
  }
}

void paint_foot_shadow(paint::Painter& painter, paint::Point at, float width) {
  const float half = std::max(width * 0.5f, 9.6f) * 0.5f;
  paint::fill_rect_px(painter, {at.x - half, at.y - 1.5f, at.x + half, at.y + 1.5f}, FOOT_SHADOW_COLOUR);
}

}  // namespace ovrid_gui::view
