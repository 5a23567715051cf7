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

// A row's cells of one colour side by side are painted as one rectangle: a figure is mostly runs
// of a few colours, so this halves the vertices a crowd costs. A run goes on only while its cells
// share their snapped edges exactly, so the pixels painted are those of the cells one by one, in
// the same order.
void paint_picture(paint::Painter& painter, paint::Point top_left, PictureRows rows, const Palette& palette,
                   float cell, bool mirrored, std::span<const Cell> skipped) {
  const float ppp = painter.pixels_per_point();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::string_view row = rows[i];
    const std::size_t n = row.size();
    const float y = top_left.y + static_cast<float>(i) * cell;
    const float top = paint::snap(y, ppp);
    const float bottom = paint::snap(y + cell, ppp);
    // The open run: its colour slot and its snapped left and right edges on the screen.
    int run_slot = -1;
    float run_left = 0, run_right = 0;
    const auto close_run = [&] {
      if (run_slot < 0) return;
      painter.fill_rect({std::min(run_left, run_right), top, std::max(run_left, run_right), bottom},
                        palette.colours[static_cast<std::size_t>(run_slot)]);
      run_slot = -1;
    };
    for (std::size_t j = 0; j < n; ++j) {
      const int slot = palette_slot(row[j]);
      const Cell here{static_cast<std::uint32_t>(j), static_cast<std::uint32_t>(i)};
      if (slot < 0 || std::ranges::find(skipped, here) != skipped.end()) {
        close_run();
        continue;
      }
      const std::size_t column = mirrored ? n - 1 - j : j;
      const float x = top_left.x + static_cast<float>(column) * cell;
      const float left = paint::snap(x, ppp), right = paint::snap(x + cell, ppp);
      // In text order a mirrored row runs right to left: the cell's near edge is its right one.
      const float near = mirrored ? right : left, far = mirrored ? left : right;
      if (run_slot == slot && near == run_right) {
        run_right = far;
        continue;
      }
      close_run();
      run_slot = slot;
      run_left = near;
      run_right = far;
    }
    close_run();
  }
}

void paint_picture_whole(paint::Painter& painter, paint::Point top_left, PictureRows rows, const Palette& palette,
                         float cell, bool mirrored) {
  paint_picture(painter, top_left, rows, palette, cell, mirrored, {});
}

}  // namespace ovrid_gui::arts
