/*
 * Turns the byte cells of a guild mark into colours and paints them as squares: paint_mark passes
 * each cell through cell_colour, which drops the empty ones and looks the rest up in the palette.
 */
#include "guild/mark.hpp"

#include "paint/snapped.hpp"

namespace ovrid_gui::guild {

paint::Colour palette_colour(std::uint8_t index) {
  const Rgb rgb = GUILD_MARK_PALETTE[index & 0x0F];
  return {rgb.r, rgb.g, rgb.b, 255};
}

std::optional<paint::Colour> cell_colour(std::uint8_t cell) {
  // The whole byte is tested, not its low four bits: a cell of 0x10 still paints, as palette entry
  // 0.
  if (cell == 0) return std::nullopt;
  return palette_colour(cell);
}

void paint_mark(paint::Painter& painter, float x, float y, float cell, const GuildMark& mark) {
  for (std::size_t i = 0; i < mark.size(); ++i) {
    const auto colour = cell_colour(mark[i]);
    if (!colour) continue;
    // Cells run row by row, so cell 10 lies in column 2 of row 1.
    const float left = x + cell * static_cast<float>(i % MARK_SIDE);
    const float top = y + cell * static_cast<float>(i / MARK_SIDE);
    paint::fill_rect_px(painter, {left, top, left + cell, top + cell}, *colour);
  }
}

}  // namespace ovrid_gui::guild
