#include "arts/look/picture.hpp"

#include <algorithm>

#include "paint/snapped.hpp"

namespace ovrid_gui::arts {

Palette Palette::faded(float f) const {
  Palette out;
  std::ranges::transform(colours, out.colours.begin(), [f](Colour c) { return paint::scaled(c, f); });
  return out;
}

paint::Size picture_size(PictureRows rows, float cell) {
  if (rows.empty()) return {};
  return {static_cast<float>(rows.front().size()) * cell, static_cast<float>(rows.size()) * cell};
}

void paint_picture(paint::Painter& painter, paint::Point top_left, PictureRows rows, const Palette& palette,
                   float cell, bool mirrored, std::span<const Cell> skipped) {
  const float ppp = painter.pixels_per_point();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::string_view row = rows[i];
    const std::size_t n = row.size();
    const float y = top_left.y + static_cast<float>(i) * cell;
    const float top = paint::snap(y, ppp);
    const float bottom = paint::snap(y + cell, ppp);
    for (std::size_t j = 0; j < n; ++j) {
      const int slot = palette_slot(row[j]);
      if (slot < 0) continue;
      const Cell here{static_cast<std::uint32_t>(j), static_cast<std::uint32_t>(i)};
      if (std::ranges::find(skipped, here) != skipped.end()) continue;
      const std::size_t column = mirrored ? n - 1 - j : j;
      const float x = top_left.x + static_cast<float>(column) * cell;
      painter.fill_rect({paint::snap(x, ppp), top, paint::snap(x + cell, ppp), bottom},
                        palette.colours[static_cast<std::size_t>(slot)]);
    }
  }
}

void paint_picture_whole(paint::Painter& painter, paint::Point top_left, PictureRows rows, const Palette& palette,
                         float cell, bool mirrored) {
  paint_picture(painter, top_left, rows, palette, cell, mirrored, {});
}

}  // namespace ovrid_gui::arts
