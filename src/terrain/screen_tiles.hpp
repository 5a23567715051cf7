#pragma once
// Tile pictures on the screen: 16 points a tile, 2 points a cell, every edge on whole physical
// pixels, so the pixel at (left + px, top + py) has the colour of cell (px / 2, py / 2).

#include "paint/painter.hpp"
#include "terrain/tile_picture.hpp"

namespace ovrid_gui::terrain {

inline constexpr float TILE_POINTS = 16.0f;
inline constexpr float CELL_POINTS = 2.0f;

// The cells' rectangle, from (left + 2 column, top + 2 row) to (left + 2 (column + width),
// top + 2 (row + height)), snapped.
void fill_cell_rect(paint::Painter& painter, paint::Point top_left, const CellRect& cells);

// The base over the whole square, then the lines and marks in order.
void paint_tile_picture(paint::Painter& painter, paint::Point top_left, const TilePicture& picture);

}  // namespace ovrid_gui::terrain
