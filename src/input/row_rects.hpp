#pragma once
// The rectangle lists of the world view's bars and menus, in index order.

#include <cstddef>
#include <vector>

#include "paint/geometry.hpp"

namespace ovrid_gui::input {

using paint::Rect;

// The base moved up by i × (its height + the gap between member blocks).
[[nodiscard]] std::vector<Rect> rows_stacked_upward(const Rect& base, std::size_t count);
// 20-point icons above a row whose top-left is (x, y).
[[nodiscard]] std::vector<Rect> icons_above_row(float x, float y, std::size_t count);
// The party bar's column at the right edge, below the top edge.
[[nodiscard]] std::vector<Rect> party_column(float right, float top, std::size_t count);
// 30-point squares, the last one's right edge at `right`.
[[nodiscard]] std::vector<Rect> right_aligned_squares(float right, float top, std::size_t count);
// Menu rows first..=last, 104 × 22, stacked down from (x, y).
[[nodiscard]] std::vector<Rect> menu_rows(float x, float y, std::size_t first, std::size_t last);

inline constexpr float MENU_ROW_WIDTH = 104;
inline constexpr float MENU_ROW_HEIGHT = 22;

}  // namespace ovrid_gui::input
