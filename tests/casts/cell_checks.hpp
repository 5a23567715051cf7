#pragma once
// What the effect tests ask of a canvas: its cells by place and colour.

#include <algorithm>
#include <cstddef>
#include <span>
#include <vector>

#include "casts/effect_cells.hpp"

namespace ovrid_gui::casts::testing {

// The cells a builder draws into a fresh canvas.
template <typename Build>
std::vector<Cell> drawn(Build build) {
  EffectCells cells;
  build(cells);
  return {cells.cells().begin(), cells.cells().end()};
}

inline std::size_t count_of(std::span<const Cell> cells, Colour colour) {
  return static_cast<std::size_t>(std::ranges::count(cells, colour, &Cell::colour));
}

inline const Cell* cell_at(std::span<const Cell> cells, float x, float y) {
  const auto found = std::ranges::find_if(cells, [x, y](const Cell& cell) { return cell.x == x && cell.y == y; });
  return found == cells.end() ? nullptr : &*found;
}

inline bool all_front(std::span<const Cell> cells, bool front) {
  return std::ranges::all_of(cells, [front](const Cell& cell) { return cell.front == front; });
}

}  // namespace ovrid_gui::casts::testing
