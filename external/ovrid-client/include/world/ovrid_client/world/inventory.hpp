#pragma once

#include <cstdint>
#include <map>

#include "ovrid_client/proto/msg/item.hpp"

namespace ovrid_client::world {

// Inventory slot → item, in ascending slot order. Slots 0 to 11 are the worn items.
using Inventory = std::map<std::uint8_t, proto::msg::ItemRecord>;

// Worn slots the attack timing reads.
inline constexpr std::uint8_t RIGHT_HAND_SLOT = 0;
inline constexpr std::uint8_t LEFT_HAND_SLOT = 1;

// The item in `slot`, or null when the slot is empty.
[[nodiscard]] inline const proto::msg::ItemRecord* item_in(const Inventory& inventory, std::uint8_t slot) {
  const auto found = inventory.find(slot);
  return found == inventory.end() ? nullptr : &found->second;
}

}  // namespace ovrid_client::world
