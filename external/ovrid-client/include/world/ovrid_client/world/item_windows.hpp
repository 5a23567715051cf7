#pragma once
// The NPC item windows; each is absent while its window is closed.

#include <cstdint>
#include <optional>
#include <vector>

#include "ovrid_client/proto/msg/item.hpp"

namespace ovrid_client::world {

using ItemList = std::vector<proto::msg::ItemRecord>;

// The mixing kind of the plain chaos machine.
inline constexpr std::uint8_t CHAOS_MACHINE_MIX = 255;

struct Warehouse {
  ItemList items{};
  std::uint32_t zen = 0;
  friend bool operator==(const Warehouse&, const Warehouse&) = default;
};

struct MixBox {
  ItemList items{};
  std::uint8_t mix_kind = CHAOS_MACHINE_MIX;
  friend bool operator==(const MixBox&, const MixBox&) = default;
};

struct ItemWindows {
  std::optional<ItemList> shop{};
  std::optional<Warehouse> warehouse{};
  std::optional<MixBox> mix_box{};
  std::optional<ItemList> trainer_box{};
  friend bool operator==(const ItemWindows&, const ItemWindows&) = default;
};

}  // namespace ovrid_client::world
