#pragma once
// The server's answers to the client's requests, and the messages that set the world up for them
// (objects in view, skills, inventory, an open trade), byte for byte from the message layouts.
// Texts are ASCII, which GBK keeps as it is.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

#include "ovrid_client/object_id.hpp"
#include "server_messages.hpp"

namespace ovrid_client::test::script::reply {

// An item in a slot; the other item bytes stay zero.
struct Item {
  std::uint8_t slot = 0;
  std::uint8_t group = 0;
  std::uint8_t index = 0;
  std::uint8_t level = 0;
  std::uint8_t durability = 0;
};

// The seven wire bytes I0..I6 of an item.
[[nodiscard]] Bytes item_bytes(const Item& item);

// --- the world around us
struct MonsterSpot {
  ObjectId id = 0;
  std::uint16_t monster_class = 0;
  std::uint8_t x = 0;
  std::uint8_t y = 0;
};
struct GroundSpot {
  ObjectId id = 0;
  std::uint8_t x = 0;
  std::uint8_t y = 0;
  Item item;
};
[[nodiscard]] ServerFrame monsters_in_view(std::initializer_list<MonsterSpot> monsters);
[[nodiscard]] ServerFrame ground_items_in_view(std::initializer_list<GroundSpot> items);
[[nodiscard]] ServerFrame skill_list(std::initializer_list<std::uint8_t> skills);
[[nodiscard]] ServerFrame inventory_list(std::initializer_list<Item> items);
[[nodiscard]] ServerFrame trade_opened(std::string_view partner, std::uint16_t level);
[[nodiscard]] ServerFrame player_guilds(ObjectId player, std::uint32_t guild, bool master);

// --- own character and combat
[[nodiscard]] ServerFrame relocated(std::uint8_t move_number, std::uint8_t map, std::uint8_t x, std::uint8_t y);
[[nodiscard]] ServerFrame object_died(ObjectId id);
[[nodiscard]] ServerFrame damage(ObjectId target, std::uint16_t amount);
[[nodiscard]] ServerFrame skill_used(std::uint8_t skill, ObjectId caster, ObjectId target);
[[nodiscard]] ServerFrame area_skill_used(std::uint8_t skill, ObjectId caster, std::uint8_t x, std::uint8_t y,
                                          std::uint8_t direction);
[[nodiscard]] ServerFrame point_added(std::uint8_t stat, std::uint16_t value);

// --- NPC windows and shops
[[nodiscard]] ServerFrame npc_answer(std::uint8_t window_kind);
[[nodiscard]] ServerFrame npc_event_answer(std::uint8_t kind, const std::array<std::uint8_t, 6>& data);
[[nodiscard]] ServerFrame npc_talk_text(std::uint16_t number);
[[nodiscard]] ServerFrame guild_master_question();
// List kind 0 is a shop, 2 the warehouse.
[[nodiscard]] ServerFrame npc_item_list(std::uint8_t list_kind, std::initializer_list<Item> items);
[[nodiscard]] ServerFrame mix_box_item_list(std::initializer_list<Item> items);
[[nodiscard]] ServerFrame trainer_box_item_list(std::initializer_list<Item> items);
[[nodiscard]] ServerFrame mix_result(std::uint8_t code, std::optional<Item> item);
// No item: the purchase was refused.
[[nodiscard]] ServerFrame buy_result(std::optional<Item> bought);
// No zen: the sale was refused.
[[nodiscard]] ServerFrame sell_result(std::optional<std::uint32_t> zen);
[[nodiscard]] ServerFrame repair_result(std::uint32_t zen);

// --- items
[[nodiscard]] ServerFrame item_move_result(std::uint8_t box, std::uint8_t slot);
[[nodiscard]] ServerFrame picked_item(const Item& item);
[[nodiscard]] ServerFrame picked_money(std::uint32_t zen);
[[nodiscard]] ServerFrame picked_nothing();
[[nodiscard]] ServerFrame item_removed(std::uint8_t slot);
[[nodiscard]] ServerFrame durability_changed(std::uint8_t slot, std::uint8_t durability);

// --- trade, guild, letters, events
[[nodiscard]] ServerFrame trade_zen_accepted();
[[nodiscard]] ServerFrame trade_result(bool completed);
[[nodiscard]] ServerFrame guild_create_refused();
[[nodiscard]] ServerFrame guild_create_ended();
[[nodiscard]] ServerFrame letter_send_result(std::uint8_t code, std::uint32_t serial);
[[nodiscard]] ServerFrame letter_content(std::uint16_t number, std::string_view text);
[[nodiscard]] ServerFrame letter_deleted(bool deleted, std::uint16_t number);
[[nodiscard]] ServerFrame castle_entry_result(std::uint8_t code);
[[nodiscard]] ServerFrame square_entry_result(std::uint8_t code);
[[nodiscard]] ServerFrame event_entry_info(std::uint8_t event, std::uint8_t value);

// --- update service
// Kinds: 0 no build (with a version), 2 nothing new, 3 a version not offered as a build.
[[nodiscard]] ServerFrame update_answer(std::uint8_t kind, std::uint16_t major, std::uint16_t minor, std::uint16_t patch);
[[nodiscard]] ServerFrame update_chunk(std::uint8_t status, std::uint32_t build, std::uint32_t offset, Bytes data);

}  // namespace ovrid_client::test::script::reply
