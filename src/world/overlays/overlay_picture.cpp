/*
 * Draws an equipment picture over a figure from an origin worked out from the picture itself.
 */
#include "world/overlays/overlay_picture.hpp"

namespace ovrid_gui::world::overlays {

paint::Point overlay_picture_origin(paint::Point figure, const OverlayPicture& picture) {
  // At two points a cell, a row of n cells is 2n wide, so taking off n centres it on x + 10.
  const float length = picture.rows.empty() ? 0.0f : static_cast<float>(picture.rows.front().size());
  return {figure.x + 10 - length, figure.y + 2 * static_cast<float>(picture.offset)};
}

void paint_overlay_picture(paint::Painter& painter, paint::Point figure, const OverlayPicture& picture, bool mirrored) {
  arts::paint_picture_whole(painter, overlay_picture_origin(figure, picture), picture.rows, picture.palette, 2.0f,
                            mirrored);
}

}  // namespace ovrid_gui::world::overlays
