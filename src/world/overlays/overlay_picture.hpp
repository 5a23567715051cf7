#pragma once
// An equipment picture drawn over a figure (wings, a cape): two points a cell, placed from the
// figure's top-left by its own first row's length and its offset byte.

#include <cstdint>

#include "arts/look/picture.hpp"
#include "paint/painter.hpp"

namespace ovrid_gui::world::overlays {

struct OverlayPicture {
  arts::PictureRows rows;
  arts::Palette palette;
  std::uint8_t offset = 0;  // rows of two points below the figure's top
};

// The picture's top-left: (x + 10 − its first row's length, y + 2 × offset); +10 without rows.
[[nodiscard]] paint::Point overlay_picture_origin(paint::Point figure_top_left, const OverlayPicture& picture);
void paint_overlay_picture(paint::Painter& painter, paint::Point figure_top_left, const OverlayPicture& picture,
                           bool mirrored);

}  // namespace ovrid_gui::world::overlays
