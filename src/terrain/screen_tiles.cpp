/*
 * Turns a tile picture into filled rectangles in points, the base first and then each mark, all
 * measured from the tile's top left corner.
 */
#include "terrain/screen_tiles.hpp"

#include "paint/snapped.hpp"

namespace ovrid_gui::terrain {

void fill_cell_rect(paint::Painter& painter, paint::Point top_left, const CellRect& cells) {
  // Right and bottom come from the cell after the last, so adjoining rectangles share an edge:
  // column 4 with width 1 spans left + 8 to left + 10.
  paint::fill_rect_px(painter,
                      {top_left.x + CELL_POINTS * cells.column, top_left.y + CELL_POINTS * cells.row,
                       top_left.x + CELL_POINTS * static_cast<float>(cells.column + cells.width),
                       top_left.y + CELL_POINTS * static_cast<float>(cells.row + cells.height)},
                      cells.colour);
}

void paint_tile_picture(paint::Painter& painter, paint::Point top_left, const TilePicture& picture) {
  paint::fill_rect_px(painter, {top_left.x, top_left.y, top_left.x + TILE_POINTS, top_left.y + TILE_POINTS},
                      picture.base());
  for (const CellRect& mark : picture.marks()) fill_cell_rect(painter, top_left, mark);
}

}  // namespace ovrid_gui::terrain
