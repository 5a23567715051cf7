/*
 * Sets or clears attribute bits over rectangles and returns the result as a new grid, leaving the
 * given one unchanged.
 */
#include "ovrid_client/terrain/grid.hpp"

#include <algorithm>

namespace ovrid_client::terrain {

std::shared_ptr<TerrainGrid> apply_attribute_change(const TerrainGrid& grid, std::uint8_t mask, bool clear,
                                                    std::span<const AttributeRect> rects) {
  auto changed = std::make_shared<TerrainGrid>(grid);
  for (const AttributeRect& rect : rects) {
    const auto [x_low, x_high] = std::minmax(rect.x0, rect.x1);
    const auto [y_low, y_high] = std::minmax(rect.y0, rect.y1);
    // Corners may come in either order and both edges count: x0 = 5 and x1 = 3 cover 3, 4 and 5.
    // With int counters the loop can step past 255 and end, where a byte would wrap to 0.
    for (int y = y_low; y <= y_high; ++y) {
      for (int x = x_low; x <= x_high; ++x) {
        std::uint8_t& cell = changed->cells[region::cell_index(static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y))];
        cell = clear ? static_cast<std::uint8_t>(cell & ~mask) : static_cast<std::uint8_t>(cell | mask);
      }
    }
  }
  return changed;
}

}  // namespace ovrid_client::terrain
