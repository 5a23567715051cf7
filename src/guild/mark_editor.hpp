#pragma once
// Where the mark editor's cells and palette slots lie, and what a pointer over them does.

#include <cstddef>
#include <cstdint>
#include <optional>

#include "guild/mark.hpp"
#include "paint/geometry.hpp"

namespace ovrid_gui::guild {

inline constexpr float EDITOR_CELL = 22;
inline constexpr float GRID_SIDE = EDITOR_CELL * MARK_SIDE;  // 176
inline constexpr float PALETTE_HEIGHT = EDITOR_CELL * 2;     // two rows of eight
inline constexpr float PREVIEW_SIDE = 48;
inline constexpr float PREVIEW_CELL = 6;

// The cell under a point of the grid whose top-left corner is `origin`; edges included, so the far
// edges fall in the last row and column. None outside.
[[nodiscard]] std::optional<std::size_t> grid_cell_at(paint::Point origin, paint::Point point);
// The palette slot (0 to 15) under a point of the palette at `origin`.
[[nodiscard]] std::optional<std::uint8_t> palette_slot_at(paint::Point origin, paint::Point point);

// A held button over the grid: the secondary one clears the cell, the primary one paints the brush.
void apply_brush(GuildMark& mark, std::size_t cell, bool secondary, std::uint8_t brush);

// The grid: checkerboard, the mark's cells, the inner lines and the outline.
void paint_mark_grid(paint::Painter& painter, paint::Point origin, const GuildMark& mark);
// The palette with the brush's slot outlined; slot 0 is a small grey checker (it erases).
void paint_palette(paint::Painter& painter, paint::Point origin, std::uint8_t brush);
// The mark at 6 points a cell on its green box.
void paint_preview(paint::Painter& painter, paint::Point origin, const GuildMark& mark);

}  // namespace ovrid_gui::guild
