#pragma once
// A container's grid of item cells, placed by its first cell's offset from the panel's top-left
// corner.

#include <cstdint>

#include "paint/geometry.hpp"

namespace ovrid_gui::hand {

struct SlotGrid {
  paint::Point origin;  // from the panel's top-left corner
  std::uint8_t columns = 0;
  std::uint8_t rows = 0;
  friend constexpr bool operator==(const SlotGrid&, const SlotGrid&) = default;
};

inline constexpr SlotGrid INVENTORY_BAG{{8, 242}, 8, 8};

}  // namespace ovrid_gui::hand
