#pragma once
// One item laid out for painting and clicking.

#include <array>
#include <cstdint>

#include "ovrid_client/proto/msg/item.hpp"
#include "paint/geometry.hpp"

namespace ovrid_gui::world::panels {

using ovrid_client::proto::msg::ItemCode;

struct PlacedItem {
  paint::Rect rect;
  // Byte 0 group, 1 index, 2 level, 7 the excellent byte (its low six bits the excellent options).
  std::array<std::uint8_t, 11> bytes{};
  std::uint8_t container = 0;  // 0 the inventory; the other item windows number their own
  std::uint8_t slot = 0;

  [[nodiscard]] constexpr ItemCode code() const { return {bytes[0], bytes[1]}; }
  [[nodiscard]] constexpr std::uint8_t level() const { return bytes[2]; }
  // Any excellent option, except on the item (13, 37), which never shows as excellent.
  [[nodiscard]] constexpr bool excellent() const {
    return (bytes[7] & 0x3F) != 0 && !(bytes[0] == 13 && bytes[1] == 37);
  }
};

}  // namespace ovrid_gui::world::panels
