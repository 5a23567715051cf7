#pragma once
// The rules the NPC and item commands test before they send anything, as plain functions of the
// world state.

#include <cstdint>
#include <expected>
#include <optional>

#include "ovrid_client/client/item_errors.hpp"
#include "ovrid_client/client/session_state.hpp"
#include "ovrid_client/object_id.hpp"
#include "ovrid_client/proto/msg/item.hpp"
#include "ovrid_client/world/world.hpp"

namespace ovrid_client::client {

// Item-move place kinds of the item-move request.
inline constexpr std::uint8_t PLACE_INVENTORY = 0;
inline constexpr std::uint8_t PLACE_TRADE = 1;
inline constexpr std::uint8_t PLACE_WAREHOUSE = 2;
inline constexpr std::uint8_t PLACE_CHAOS_MACHINE = 3;
inline constexpr std::uint8_t PLACE_TRAINER = 5;
inline constexpr std::uint8_t PLACE_FIRST_HARMONY = 6;  // plus the harmony window kind
inline constexpr std::uint8_t LAST_EQUIPMENT_SLOT = 11;

// Whether our character may talk to the NPC `npc` now; every NPC window opens through this.
[[nodiscard]] std::expected<void, NpcError> check_npc_talk(const SessionState::InWorld& in_world, ObjectId npc);

// Whether the pet trainer's box takes this item.
[[nodiscard]] bool is_mix_material(const proto::msg::ItemRecord& item);

// Whether a warehouse zen move of `amount` from `source` to `destination` is to be refused.
[[nodiscard]] bool warehouse_zen_refused(std::uint32_t amount, std::uint32_t source, std::uint32_t destination);

// The place kind of the open mixing window: the chaos machine or one of the harmony windows.
[[nodiscard]] std::uint8_t mix_box_place(std::uint8_t mix_kind);

// The record of `list` whose slot byte is `slot`, or null.
[[nodiscard]] const proto::msg::ItemRecord* record_at(const world::ItemList& list, std::uint8_t slot);

// The keys of the item-move slot: source kind, source slot, target kind, target slot from the
// low byte up.
[[nodiscard]] constexpr std::uint32_t item_move_key(std::uint8_t source_kind, std::uint8_t source_slot,
                                                    std::uint8_t target_kind, std::uint8_t target_slot) {
  return std::uint32_t{source_kind} | std::uint32_t{source_slot} << 8 | std::uint32_t{target_kind} << 16 |
         std::uint32_t{target_slot} << 24;
}

struct ItemMove {
  std::uint8_t source_kind = 0;
  std::uint8_t source_slot = 0;
  std::uint8_t target_kind = 0;
  std::uint8_t target_slot = 0;
};

[[nodiscard]] constexpr ItemMove item_move_of(std::uint32_t key) {
  return {static_cast<std::uint8_t>(key), static_cast<std::uint8_t>(key >> 8), static_cast<std::uint8_t>(key >> 16),
          static_cast<std::uint8_t>(key >> 24)};
}

// Two one-byte keys packed low first.
[[nodiscard]] constexpr std::uint16_t byte_pair_key(std::uint8_t low, std::uint8_t high) {
  return static_cast<std::uint16_t>(low | high << 8);
}

}  // namespace ovrid_client::client
