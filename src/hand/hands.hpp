#pragma once
// What the pointer holds: an item picked up, and a jewel dropped on an item until its answer.

#include <cstdint>
#include <optional>
#include <string>

#include "hand/containers.hpp"
#include "ovrid_client/proto/msg/item.hpp"

namespace ovrid_gui::hand {

// A jewel dropped on an item, remembered until its answer: the item as it was then.
struct JewelUse {
  std::string item_name;
  std::uint8_t level = 0;
  std::uint8_t option_bits = 0;  // the low two are the option level
  std::uint8_t flags = 0;        // bit 6 adds 4 to the option level
  std::uint8_t jewel_slot = 0;   // hidden from the bag until the answer
  std::uint8_t target_slot = 0;
  [[nodiscard]] static JewelUse of(std::string item_name, const ovrid_client::proto::msg::ItemRecord& item);
  friend bool operator==(const JewelUse&, const JewelUse&) = default;
};

struct Hands {
  std::optional<HeldItem> hand;  // the item on the pointer
  std::optional<JewelUse> jewel_use;
};

}  // namespace ovrid_gui::hand
