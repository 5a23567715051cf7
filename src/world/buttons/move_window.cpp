/*
 * Paints the move list from back to front: panel, title, column heads, rows and close bar.
 * Positions come from the MoveListLayout that the click test also reads, and the highlight asks
 * move_list_row, so the row lit up is the row a click would choose. Level and zen only affect the
 * colours here.
 */
#include "world/buttons/move_window.hpp"

#include <algorithm>
#include <string>

namespace ovrid_gui::world::buttons {

using paint::argb;
using paint::Point;

namespace {
constexpr float NAME_COLUMN = 64.8f;
constexpr float LEVEL_COLUMN = 144;
constexpr float PRICE_COLUMN = 199.2f;
}  // namespace

// Having exactly what is needed counts as enough: level 20 for a destination of level 20 keeps the
// normal colour.
paint::Colour requirement_colour(std::uint32_t needed, std::uint32_t have) {
  return have < needed ? MOVE_OUT_OF_REACH : MOVE_TEXT;
}

void paint_move_window(paint::Painter& painter, const MoveListLayout& layout, std::uint16_t level, std::uint32_t zen,
                       std::optional<paint::Point> pointer) {
  const paint::Rect& w = layout.panel;
  painter.fill_rect(w, argb(0xD2000000));
  painter.text({(w.left + w.right) / 2, w.top + 21}, paint::CENTRE, "移动命令窗口", {15}, argb(0xFFF0C030));

  const float heads = layout.first_row_top - 11;
  const paint::Colour head_colour = argb(0xFF8CB4FF);
  painter.text({w.left + NAME_COLUMN, heads}, paint::CENTRE, "地图名称", {13}, head_colour);
  painter.text({w.left + LEVEL_COLUMN, heads}, paint::CENTRE, "等级限制", {13}, head_colour);
  painter.text({w.left + PRICE_COLUMN, heads}, paint::CENTRE, "需要金", {13}, head_colour);

  const std::optional<std::size_t> under = pointer ? move_list_row(layout, *pointer) : std::nullopt;
  // The font shrinks with the row to leave 3 points free: a 14-point row gets size 11, and rows of
  // 16 or more stay at 13.
  const paint::Font row_font{std::min(layout.row_height - 3, 13.0f)};
  for (std::size_t k = 0; k < MOVE_ROWS; ++k) {
    const paint::Rect row = layout.row(k);
    // The highlight goes down before the row's texts, which it would otherwise cover. An empty
    // `under` equals no k.
    if (under == k) painter.fill_rect(row, argb(0x80404050));
    const float y = (row.top + row.bottom) / 2;
    const MoveDestination& d = MOVE_DESTINATIONS[k];
    painter.text({w.left + NAME_COLUMN, y}, paint::CENTRE, d.name, row_font, MOVE_TEXT);
    painter.text({w.left + LEVEL_COLUMN, y}, paint::CENTRE, std::to_string(d.level), row_font,
                 requirement_colour(d.level, level));
    painter.text({w.left + PRICE_COLUMN, y}, paint::CENTRE, std::to_string(d.zen), row_font,
                 requirement_colour(d.zen, zen));
  }

  const bool over_close = pointer && layout.close_bar.contains(*pointer);
  painter.fill_rect(layout.close_bar, argb(over_close ? 0xFFC82020 : 0xFFA01010));
  painter.text(layout.close_bar.centre(), paint::CENTRE, "关闭", {13}, MOVE_TEXT);
}

}  // namespace ovrid_gui::world::buttons
