/*
 * Turns the cells of a finished canvas into filled squares, shifting each by the origin; the
 * canvas is only read, so both passes can use it.
 */
#include "casts/nova/paint_cells.hpp"

#include "paint/snapped.hpp"

namespace ovrid_gui::casts::nova {

void paint_cells(paint::Painter& painter, const EffectCells& cells, paint::Point origin, bool front) {
  for (const Cell& cell : cells.cells()) {
    if (cell.front != front) continue;
    const float x = origin.x + cell.x;
    const float y = origin.y + cell.y;
    paint::fill_rect_px(painter, {x - 1.0f, y - 1.0f, x + 1.0f, y + 1.0f}, cell.colour);
  }
}

}  // namespace ovrid_gui::casts::nova
