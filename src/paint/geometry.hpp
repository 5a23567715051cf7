#pragma once
// Points and rectangles in the GUI's logical points: x to the right, y down.

#include <algorithm>

namespace ovrid_gui::paint {

struct Point {
  float x = 0, y = 0;
  friend constexpr bool operator==(const Point&, const Point&) = default;
  friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Point operator*(float f, Point p) { return {f * p.x, f * p.y}; }
};

struct Size {
  float width = 0, height = 0;
  friend constexpr bool operator==(const Size&, const Size&) = default;
};

struct Rect {
  float left = 0, top = 0, right = 0, bottom = 0;

  [[nodiscard]] constexpr float width() const { return right - left; }
  [[nodiscard]] constexpr float height() const { return bottom - top; }
  [[nodiscard]] constexpr Point centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
  // Edges included.
  [[nodiscard]] constexpr bool contains(Point p) const {
    return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom;
  }
  [[nodiscard]] constexpr Rect inset(float by) const { return {left + by, top + by, right - by, bottom - by}; }
  // The common part; a rectangle of no area (right below left) when they do not meet.
  [[nodiscard]] constexpr Rect intersect(const Rect& o) const {
    return {std::max(left, o.left), std::max(top, o.top), std::min(right, o.right), std::min(bottom, o.bottom)};
  }
  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace ovrid_gui::paint
