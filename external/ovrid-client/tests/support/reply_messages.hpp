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

#include "items_messages.hpp"
#include "messenger_messages.hpp"
#include "ovrid_client/object_id.hpp"
#include "party_messages.hpp"
#include "server_messages.hpp"
#include "view_messages.hpp"

namespace ovrid_client::test::script::reply {

// The answers other suites build already, byte for byte the same.
using party::guild_create_ended;
using party::guild_create_refused;
using party::trade_opened;
using party::trade_result;
using party::trade_zen_accepted;
using script::castle_entry_result;
using script::durability_changed;
using script::event_entry_info;
using script::item_move_result;
using script::item_removed;
using script::letter_content;
using script::letter_deleted;
using script::letter_send_result;
using script::npc_answer;
using script::npc_talk_text;
using script::repair_result;
using script::sell_result;
using script::square_entry_result;
using script::update_chunk;
using view::area_skill_used;
using view::damage;
using view::object_died;
using view::point_added;
using view::relocated;
using view::skill_used;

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
using MonsterSpot = view::MonsterSpec;
struct GroundSpot {
  ObjectId id = 0;
  std::uint8_t x = 0;
  std::uint8_t y = 0;
  Item item;
};
[[nodiscard]] ServerFrame ground_items_in_view(std::initializer_list<GroundSpot> items);
[[nodiscard]] ServerFrame inventory_list(std::initializer_list<Item> items);
// The view builders, taking braced lists or one guild record.
[[nodiscard]] ServerFrame monsters_in_view(std::initializer_list<MonsterSpot> monsters);
[[nodiscard]] ServerFrame skill_list(std::initializer_list<std::uint8_t> skills);
[[nodiscard]] ServerFrame player_guilds(ObjectId player, std::uint32_t guild, bool master);

// --- NPC windows and shops
[[nodiscard]] ServerFrame npc_event_answer(std::uint8_t kind, const std::array<std::uint8_t, 6>& data);
[[nodiscard]] ServerFrame guild_master_question();
// List kind 0 is a shop, 2 the warehouse.
[[nodiscard]] ServerFrame npc_item_list(std::uint8_t list_kind, std::initializer_list<Item> items);
[[nodiscard]] ServerFrame mix_box_item_list(std::initializer_list<Item> items);
[[nodiscard]] ServerFrame trainer_box_item_list(std::initializer_list<Item> items);
[[nodiscard]] ServerFrame mix_result(std::uint8_t code, std::optional<Item> item);
// No item: the purchase was refused.
[[nodiscard]] ServerFrame buy_result(std::optional<Item> bought);

// --- items
[[nodiscard]] ServerFrame picked_item(const Item& item);
[[nodiscard]] ServerFrame picked_money(std::uint32_t zen);
[[nodiscard]] ServerFrame picked_nothing();

// --- update service
// Kinds: 0 no build (with a version), 2 nothing new, 3 a version not offered as a build.
[[nodiscard]] ServerFrame update_answer(std::uint8_t kind, std::uint16_t major, std::uint16_t minor, std::uint16_t patch);

}  // namespace ovrid_client::test::script::reply
