#pragma once
// The item containers of the interface, the item on the pointer and the move that waits for the
// server's answer.

#include <array>
#include <cstdint>

#include "ovrid_client/data/item_attrs.hpp"
#include "ovrid_client/proto/msg/item.hpp"
#include "hand/slot_grid.hpp"

namespace ovrid_gui::hand {

using ovrid_client::data::ItemAttrs;
using ovrid_client::data::ItemSize;
using ovrid_client::proto::msg::ItemCode;
using ovrid_client::proto::msg::ItemRecord;

// The interface's own numbering, kept in laid-out items, the held item and the move action; the
// item-move request on the wire numbers its places differently.
enum class ContainerKind : std::uint8_t {
  Inventory = 0,
  Warehouse = 1,
  Shop = 2,
  MixBox = 3,      // the goblin's box, or a harmony NPC's
  TrainerBox = 4,  // the pet trainer's soul revive box
  OwnTrade = 5,
  PartnerTrade = 6,  // shown only
};

inline constexpr std::uint8_t EQUIPMENT_SLOTS = 12;
inline constexpr std::uint8_t FIRST_BAG_SLOT = 12;
inline constexpr std::uint8_t LAST_BAG_SLOT = 75;

[[nodiscard]] constexpr bool is_bag_slot(std::uint8_t slot) { return slot >= FIRST_BAG_SLOT; }
[[nodiscard]] constexpr bool is_equipment_slot(std::uint8_t slot) { return slot < EQUIPMENT_SLOTS; }

// Each container's grid, by ContainerKind; its first cell from the panel's top-left corner.
inline constexpr std::array<SlotGrid, 7> CONTAINER_GRIDS{{
    hand::INVENTORY_BAG,
    {{8, 38}, 8, 15},
    {{8, 38}, 8, 15},
    {{8, 38}, 8, 4},
    {{8, 150}, 8, 4},
    {{8, 230}, 8, 4},
    {{8, 58}, 8, 4},
}};

[[nodiscard]] constexpr const SlotGrid& grid_of(ContainerKind kind) {
  return CONTAINER_GRIDS[static_cast<std::size_t>(kind)];
}

// A container position counts cells row by row; the bag's is its inventory slot less 12.
[[nodiscard]] constexpr std::uint8_t position_of(ContainerKind kind, std::uint8_t slot) {
  return kind == ContainerKind::Inventory ? static_cast<std::uint8_t>(slot - FIRST_BAG_SLOT) : slot;
}

// An item's cells; a width or height of 0 counts as 1.
[[nodiscard]] ItemSize cells_of(const ItemAttrs& attrs, ItemCode code);

// The item on the pointer: where it was picked up, as it was, and its cells (each at least 1).
struct HeldItem {
  ContainerKind source = ContainerKind::Inventory;
  std::uint8_t slot = 0;
  ItemRecord item;
  ItemSize size;
  friend bool operator==(const HeldItem&, const HeldItem&) = default;
};

// A move sent to the server: the held record at the drop, and where it goes. The item shows at its
// target until the answer.
struct PendingMove {
  HeldItem held;
  ContainerKind target = ContainerKind::Inventory;
  std::uint8_t target_slot = 0;
  friend bool operator==(const PendingMove&, const PendingMove&) = default;
};

}  // namespace ovrid_gui::hand
