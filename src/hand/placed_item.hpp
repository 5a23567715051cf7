#pragma once
// One item laid out for painting and clicking.

#include <cstdint>

#include "items/item_bytes.hpp"
#include "ovrid_client/proto/msg/item.hpp"
#include "paint/geometry.hpp"

namespace ovrid_gui::hand {

using ovrid_client::proto::msg::ItemCode;
using ovrid_client::proto::msg::ItemRecord;

struct PlacedItem {
  paint::Rect rect;
  ItemRecord item;             // as the server sent it; its own slot byte is not read here
  std::uint8_t container = 0;  // the ContainerKind: 0 the inventory; the other item windows number their own
  std::uint8_t slot = 0;

  [[nodiscard]] constexpr ItemCode code() const { return item.code(); }
  [[nodiscard]] constexpr std::uint8_t level() const { return item.level; }
  // Any excellent option, except on the item (13, 37), which never shows as excellent.
  [[nodiscard]] constexpr bool excellent() const { return items::is_excellent(item); }
  friend bool operator==(const PlacedItem&, const PlacedItem&) = default;
};

}  // namespace ovrid_gui::hand
