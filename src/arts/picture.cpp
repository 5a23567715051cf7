/*
 * Paints letter grids as filled squares: palette_slot turns a letter into a palette index, and
 * paint_picture draws the cells that have one.
 */
#include "arts/picture.hpp"

#include <imgui.h>

namespace ovrid_gui::arts {

int palette_slot(char letter) {
  constexpr std::string_view letters = "oabcse";
  const auto slot = letters.find(letter);
  return slot == std::string_view::npos ? -1 : static_cast<int>(slot);
}

void paint_picture(ImDrawList& painter, ImVec2 top_left, std::span<const std::string_view> rows,
                   const Palette& palette, float cell, bool mirror, std::string_view skip) {
  for (std::size_t row = 0; row < rows.size(); ++row) {
    const std::string_view cells = rows[row];
    for (std::size_t column = 0; column < cells.size(); ++column) {
      const char letter = cells[column];
      const int slot = palette_slot(letter);
      // Dropping negative slots here keeps the cast below from indexing outside the six colours.
      if (slot < 0 || skip.find(letter) != std::string_view::npos) continue;
      // Mirroring counts from the row's own length: in a 16-cell row, column 0 lands at 15 and
      // column 15 at 0.
      const std::size_t x = mirror ? cells.size() - 1 - column : column;
      const ImVec2 min{top_left.x + static_cast<float>(x) * cell, top_left.y + static_cast<float>(row) * cell};
      const Colour c = palette.colours[static_cast<std::size_t>(slot)];
      painter.AddRectFilled(min, {min.x + cell, min.y + cell}, IM_COL32(c.r, c.g, c.b, c.a));
    }
  }
}

}  // namespace ovrid_gui::arts
