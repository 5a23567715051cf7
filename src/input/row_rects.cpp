/*
 * Computes rows, columns and squares from an anchor point and fixed sizes in points. Each function
 * works out the rectangle of index i and leaves the loop to build, so a count of 0 gives an empty
 * list.
 */
#include "input/row_rects.hpp"

namespace ovrid_gui::input {
namespace {

constexpr float MEMBER_BLOCK_GAP = 36.666667F;
constexpr float ICON_RISE = 32.666667F;
constexpr float ICON_SIDE = 20;
constexpr float ICON_PITCH = 24;
constexpr float PARTY_MARGIN = 8;
constexpr float PARTY_WIDTH = 132;
constexpr float PARTY_HEIGHT = 30;
constexpr float PARTY_PITCH = 34;
constexpr float SQUARE_SIDE = 30;
constexpr float SQUARE_PITCH = 34;

template <class Make>
std::vector<Rect> build(std::size_t count, Make make) {
  std::vector<Rect> rects;
  rects.reserve(count);
  for (std::size_t i = 0; i < count; ++i) rects.push_back(make(static_cast<float>(i)));
  return rects;
}

}  // namespace

std::vector<Rect> rows_stacked_upward(const Rect& base, std::size_t count) {
  // A base 30 high gives a step of 66.666667: row 0 is the base itself and row 1 lies that much
  // higher.
  const float step = base.height() + MEMBER_BLOCK_GAP;
  return build(count, [&](float i) { return Rect{base.left, base.top - i * step, base.right, base.bottom - i * step}; });
}

std::vector<Rect> icons_above_row(float x, float y, std::size_t count) {
  return build(count, [&](float i) {
    const float left = x + ICON_PITCH * i;
    const float top = y - ICON_RISE;
    return Rect{left, top, left + ICON_SIDE, top + ICON_SIDE};
  });
}

std::vector<Rect> party_column(float right, float top, std::size_t count) {
  // With right = 800 the column spans 660 to 792; its rows start 8, 42, 76 below top.
  const float left = right - PARTY_MARGIN - PARTY_WIDTH;
  return build(count, [&](float i) {
    const float row_top = top + PARTY_MARGIN + PARTY_PITCH * i;
    return Rect{left, row_top, left + PARTY_WIDTH, row_top + PARTY_HEIGHT};
  });
}

std::vector<Rect> right_aligned_squares(float right, float top, std::size_t count) {
  // For right = 800 and count = 3 the first left is 800 - 30 - 68 = 702, and the last square ends
  // at 800. A count of 0 is caught because count - 1 would wrap around.
  const float first_left = right - SQUARE_SIDE - SQUARE_PITCH * static_cast<float>(count == 0 ? 0 : count - 1);
  return build(count, [&](float i) {
    const float left = first_left + SQUARE_PITCH * i;
    return Rect{left, top, left + SQUARE_SIDE, top + SQUARE_SIDE};
  });
}

std::vector<Rect> menu_rows(float x, float y, std::size_t first, std::size_t last) {
  // Must come before the unsigned subtraction below, which would wrap to a huge count.
  if (last < first) return {};
  return build(last - first + 1, [&](float i) {
    // Rows keep the place of their index: with y = 100, first = 2 starts at 144, not at 100.
    const float top = y + MENU_ROW_HEIGHT * (static_cast<float>(first) + i);
    return Rect{x, top, x + MENU_ROW_WIDTH, top + MENU_ROW_HEIGHT};
  });
}

}  // namespace ovrid_gui::input
