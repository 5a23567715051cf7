#pragma once
// One builder per request the client sends. Each returns the body that the frame writer wraps:
// a C1 body starts with the head code, a C3/C4 body with a 00 byte ahead of it. Builders never
// fail: over-long texts are cut as each request says.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "ovrid_client/object_id.hpp"
#include "ovrid_client/proto/msg/byte_sets.hpp"
#include "ovrid_client/proto/msg/gbk_field.hpp"
#include "ovrid_client/proto/msg/item.hpp"
#include "ovrid_client/proto/msg/social_records.hpp"
#include "ovrid_client/proto/msg/update_records.hpp"

namespace ovrid_client::proto::msg {

using RequestBody = std::vector<std::uint8_t>;

// Bag slots are numbered after the 12 equipment slots in the server's inventory.
inline constexpr std::uint8_t FIRST_BAG_SLOT = 12;
inline constexpr std::size_t MAX_WALK_STEPS = 15;
inline constexpr std::size_t GUILD_NAME_BYTES = 8;
inline constexpr std::size_t LETTER_TITLE_BYTES = 32;
inline constexpr std::size_t LETTER_BODY_BYTES = 1000;
inline constexpr std::size_t PLATFORM_ID_BYTES = 64;

// Chat. `text` is the checked GBK line.
[[nodiscard]] RequestBody build_say(std::string_view own_name, std::span<const std::uint8_t> text);
[[nodiscard]] RequestBody build_whisper(std::string_view target_name, std::span<const std::uint8_t> text);

// Session.
[[nodiscard]] RequestBody build_keepalive(std::uint32_t value);
[[nodiscard]] RequestBody build_logout();
[[nodiscard]] RequestBody build_leave_to_character_list();
[[nodiscard]] RequestBody build_character_list_request();
// `class_number` is 0..15 (a class byte's family); it travels in the high nibble.
[[nodiscard]] RequestBody build_create_character(std::string_view name, std::uint8_t class_number);
[[nodiscard]] RequestBody build_delete_character(std::string_view name);
[[nodiscard]] RequestBody build_enter_world(std::string_view name);
// With a listed character's name field, exactly as the server sent it.
[[nodiscard]] RequestBody build_delete_character(const NameField& name);
[[nodiscard]] RequestBody build_enter_world(const NameField& name);
[[nodiscard]] RequestBody build_add_point(Stat stat);

// Moving, fighting and the pet.
[[nodiscard]] RequestBody build_face(Facing direction);
[[nodiscard]] RequestBody build_skill_on_target(std::uint8_t skill, ObjectId target);
[[nodiscard]] RequestBody build_gate_move(std::uint8_t gate);
[[nodiscard]] RequestBody build_teleport(std::uint8_t x, std::uint8_t y);
// At most 255 targets are sent.
[[nodiscard]] RequestBody build_multi_hit(std::uint8_t skill, std::uint8_t x, std::uint8_t y,
                                          std::span<const ObjectId> targets);
[[nodiscard]] RequestBody build_area_skill(std::uint8_t skill, std::uint8_t x, std::uint8_t y,
                                           std::uint8_t direction, std::optional<ObjectId> target);
[[nodiscard]] RequestBody build_pick_up(ObjectId ground_item);
// Steps begin at (x, y); directions are 0..7 and at most 15 are sent.
[[nodiscard]] RequestBody build_walk(std::uint8_t x, std::uint8_t y, std::span<const std::uint8_t> directions);
[[nodiscard]] RequestBody build_attack(ObjectId target, std::uint8_t direction);
// The target is sent only with command 3.
[[nodiscard]] RequestBody build_pet_command(PetOrder command, std::optional<ObjectId> target);
[[nodiscard]] RequestBody build_pet_info_request(std::uint8_t key_1, std::uint8_t key_2);

// Items and NPC windows. Box kinds: 0 inventory, 1 trade, 2 warehouse, 3 chaos machine,
// 5 trainer, 6 + n mixing NPC n.
[[nodiscard]] RequestBody build_item_move(std::uint8_t source_kind, std::uint8_t source_slot, const ItemBytes& item,
                                          std::uint8_t destination_kind, std::uint8_t destination_slot);
[[nodiscard]] RequestBody build_use_item(std::uint8_t slot);
[[nodiscard]] RequestBody build_use_item_on(std::uint8_t slot, std::uint8_t target_slot);
[[nodiscard]] RequestBody build_npc_talk(ObjectId npc);
[[nodiscard]] RequestBody build_close_npc();
[[nodiscard]] RequestBody build_buy(std::uint8_t shop_slot);
[[nodiscard]] RequestBody build_sell(std::uint8_t slot);
// No slot repairs everything (sent as FF).
[[nodiscard]] RequestBody build_repair(std::optional<std::uint8_t> slot, std::uint8_t flag);
[[nodiscard]] RequestBody build_warehouse_zen(bool deposit, std::uint32_t amount);
[[nodiscard]] RequestBody build_close_warehouse();
[[nodiscard]] RequestBody build_mix(std::uint8_t mix_kind);
[[nodiscard]] RequestBody build_close_chaos_machine();

// Timed events. Squares are numbered from 1; slots are bag slots.
[[nodiscard]] RequestBody build_enter_square(std::uint8_t square, std::uint8_t bag_slot);
[[nodiscard]] RequestBody build_event_entry_question(std::uint8_t event, std::uint8_t byte);
[[nodiscard]] RequestBody build_enter_castle(std::uint8_t castle, std::uint8_t bag_slot);

// Trade and party.
[[nodiscard]] RequestBody build_trade_request(ObjectId player);
[[nodiscard]] RequestBody build_trade_answer(bool accept);
[[nodiscard]] RequestBody build_trade_zen(std::uint32_t amount);
[[nodiscard]] RequestBody build_trade_ok(std::uint8_t flag);
[[nodiscard]] RequestBody build_trade_cancel();
[[nodiscard]] RequestBody build_party_request(ObjectId player);
[[nodiscard]] RequestBody build_party_answer(bool accept);
[[nodiscard]] RequestBody build_party_list_request();
[[nodiscard]] RequestBody build_party_removal(std::uint8_t member_index);

// Guilds.
[[nodiscard]] RequestBody build_guild_join_request(ObjectId guild_master);
[[nodiscard]] RequestBody build_guild_join_answer(bool accept, ObjectId asker);
[[nodiscard]] RequestBody build_guild_members_request();
[[nodiscard]] RequestBody build_guild_master_answer(bool accept);
// A name GBK cannot encode is sent empty; 8 bytes or more leave no terminating zero.
[[nodiscard]] RequestBody build_create_guild(std::string_view name, const GuildMark& mark);
[[nodiscard]] RequestBody build_code66(std::uint32_t guild_number);

// Friends and letters.
[[nodiscard]] RequestBody build_friend_list_request();
[[nodiscard]] RequestBody build_add_friend(std::string_view name);
[[nodiscard]] RequestBody build_friend_answer(bool accept, std::string_view name);
[[nodiscard]] RequestBody build_delete_friend(std::string_view name);
// Title cut to 32 GBK bytes, body to 1000; either is sent empty when GBK cannot encode it.
[[nodiscard]] RequestBody build_letter(std::uint32_t serial, std::string_view recipient, std::string_view title,
                                       std::string_view body, std::uint8_t byte_1, std::uint8_t byte_2);
[[nodiscard]] RequestBody build_read_letter(std::uint16_t letter);
[[nodiscard]] RequestBody build_delete_letter(std::uint16_t letter);
[[nodiscard]] RequestBody build_letter_list_request();

// Update service. The platform id is cut to 64 bytes.
[[nodiscard]] RequestBody build_update_query(const UpdateVersion& version, std::string_view platform_id);
[[nodiscard]] RequestBody build_update_chunk_request(std::uint32_t build_id, std::uint32_t offset);

}  // namespace ovrid_client::proto::msg
