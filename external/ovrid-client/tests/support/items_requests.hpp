#pragma once
// The requests of the items and NPC windows part, matched byte for byte.

#include <cstdint>
#include <optional>

#include "client_requests.hpp"
#include "hex.hpp"
#include "ovrid_client/object_id.hpp"
#include "ovrid_client/proto/msg/item.hpp"

namespace ovrid_client::test::script {

[[nodiscard]] Request npc_talk(ObjectId npc);
[[nodiscard]] Request buy(std::uint8_t shop_slot);
[[nodiscard]] Request sell(std::uint8_t slot);
// Slot FF repairs everything.
[[nodiscard]] Request repair(std::uint8_t slot, std::uint8_t flag);
[[nodiscard]] Request warehouse_zen(bool deposit, std::uint32_t amount);
[[nodiscard]] Request close_npc();
[[nodiscard]] Request close_warehouse();
[[nodiscard]] Request close_chaos_machine();
[[nodiscard]] Request mix(std::uint8_t mix_kind);
[[nodiscard]] Request item_move(std::uint8_t source_kind, std::uint8_t source_slot, const proto::msg::ItemBytes& item,
                                std::uint8_t target_kind, std::uint8_t target_slot);
// Target slot 0 uses the item on its own.
[[nodiscard]] Request use_item(std::uint8_t slot, std::uint8_t target = 0);
[[nodiscard]] Request add_point(std::uint8_t stat);

}  // namespace ovrid_client::test::script
