/*
 * Translates pointer positions into cells of the mark or slots of the palette, and draws the grid,
 * the palette and the preview. Hit test and painting share one numbering, row by row with eight to
 * a row, so a click lands on the square that is seen there. The palette is treated as the same
 * grid with only two rows. Nothing is remembered between calls: the mark and the brush belong to
 * the caller.
 */
#include "guild/mark_editor.hpp"

#include <algorithm>
#include <cmath>

#include "paint/snapped.hpp"

namespace ovrid_gui::guild {
namespace {

constexpr paint::Colour dark_square = paint::argb(0xFF3A3A3A);
constexpr paint::Colour light_square = paint::argb(0xFF4A4A4A);
constexpr paint::Colour grid_line = paint::premultiply(0, 0, 0, 0x5A);
constexpr paint::Colour outline = paint::argb(0xFF8A7A50);
constexpr paint::Colour chosen_outline = paint::argb(0xFFFFFFFF);
constexpr paint::Colour checker_light = paint::argb(0xFF505050);
constexpr paint::Colour checker_dark = paint::argb(0xFF303030);
constexpr paint::Colour preview_box = paint::argb(0xFF305030);

std::optional<std::size_t> cell_at(paint::Point origin, paint::Point point, std::size_t rows) {
  const float dx = point.x - origin.x;
  const float dy = point.y - origin.y;
  // Negative offsets must leave here, since converting a negative float to an unsigned index below
  // would be undefined.
  if (dx < 0 || dy < 0 || dx > GRID_SIDE || dy > EDITOR_CELL * static_cast<float>(rows)) return std::nullopt;
  // On the far edge dx is 176 and 176 / 22 gives 8, which the minimum brings back to column 7. A
  // point 50 right and 30 down is column 2, row 1, so cell 10.
  const auto column = std::min<std::size_t>(static_cast<std::size_t>(std::floor(dx / EDITOR_CELL)), MARK_SIDE - 1);
  const auto row = std::min<std::size_t>(static_cast<std::size_t>(std::floor(dy / EDITOR_CELL)), rows - 1);
  return row * MARK_SIDE + column;
}

paint::Rect cell_rect(paint::Point origin, std::size_t i, float cell) {
  const float left = origin.x + cell * static_cast<float>(i % MARK_SIDE);
  const float top = origin.y + cell * static_cast<float>(i / MARK_SIDE);
  return {left, top, left + cell, top + cell};
}

}  // namespace

std::optional<std::size_t> grid_cell_at(paint::Point origin, paint::Point point) {
  return cell_at(origin, point, MARK_SIDE);
}

std::optional<std::uint8_t> palette_slot_at(paint::Point origin, paint::Point point) {
  const auto slot = cell_at(origin, point, 2);
  if (!slot) return std::nullopt;
  return static_cast<std::uint8_t>(*slot);
}

void apply_brush(GuildMark& mark, std::size_t cell, bool secondary, std::uint8_t brush) {
  // A cell beyond the mark is ignored; clearing writes 0, the value that paints nothing.
  if (cell < mark.size()) mark[cell] = secondary ? 0 : brush;
}

void paint_mark_grid(paint::Painter& painter, paint::Point origin, const GuildMark& mark) {
  for (std::size_t i = 0; i < mark.size(); ++i) {
    // Adding the row number shifts every other row by one; with eight cells to a row, i alone
    // would give stripes. Cell 0 is dark and cell 8 below it, 8 + 1 = 9, is light.
    const bool odd = (i + i / MARK_SIDE) % 2 == 1;
    painter.fill_rect(cell_rect(origin, i, EDITOR_CELL), odd ? light_square : dark_square);
  }
  // Painted over the squares, so the checkerboard shows through empty cells, and before the lines,
  // so that these stay visible on coloured cells.
  paint_mark(painter, origin.x, origin.y, EDITOR_CELL, mark);
  for (std::size_t k = 1; k < MARK_SIDE; ++k) {
    const float at = EDITOR_CELL * static_cast<float>(k);
    painter.line({origin.x + at, origin.y}, {origin.x + at, origin.y + GRID_SIDE}, {1, grid_line});
    painter.line({origin.x, origin.y + at}, {origin.x + GRID_SIDE, origin.y + at}, {1, grid_line});
  }
  painter.stroke_rect({origin.x, origin.y, origin.x + GRID_SIDE, origin.y + GRID_SIDE}, {1, outline});
}

void paint_palette(paint::Painter& painter, paint::Point origin, std::uint8_t brush) {
  for (std::uint8_t i = 0; i < 16; ++i) {
    const paint::Rect slot = cell_rect(origin, i, EDITOR_CELL);
    const paint::Rect swatch{slot.left + 1, slot.top + 1, slot.right - 1, slot.bottom - 1};
    // Slot 0 can't use its palette colour: that is black, the same as slot 1, and would hide that
    // it erases.
    if (i == 0) {
      const float mid_x = (swatch.left + swatch.right) / 2;
      const float mid_y = (swatch.top + swatch.bottom) / 2;
      painter.fill_rect({swatch.left, swatch.top, mid_x, mid_y}, checker_light);
      painter.fill_rect({mid_x, swatch.top, swatch.right, mid_y}, checker_dark);
      painter.fill_rect({swatch.left, mid_y, mid_x, swatch.bottom}, checker_dark);
      painter.fill_rect({mid_x, mid_y, swatch.right, swatch.bottom}, checker_light);
    } else {
      painter.fill_rect(swatch, palette_colour(i));
    }
    if (i == brush) painter.stroke_rect(swatch, {2, chosen_outline});
  }
}

void paint_preview(paint::Painter& painter, paint::Point origin, const GuildMark& mark) {
  // The box shows wherever the mark is empty; eight cells of 6 points fill its 48 exactly.
  painter.fill_rect({origin.x, origin.y, origin.x + PREVIEW_SIDE, origin.y + PREVIEW_SIDE}, preview_box);
  paint_mark(painter, origin.x, origin.y, PREVIEW_CELL, mark);
}

}  // namespace ovrid_gui::guild
