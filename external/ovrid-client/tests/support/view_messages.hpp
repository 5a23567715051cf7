#pragma once
// Server messages about our own character, fights and the objects in view, built byte for byte
// from their layouts, and the requests the client sends of its own accord on them.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "client_requests.hpp"
#include "ovrid_client/object_id.hpp"
#include "ovrid_client/class_byte.hpp"
#include "ovrid_client/proto/msg/item.hpp"
#include "ovrid_client/proto/msg/social_records.hpp"
#include "server_messages.hpp"

namespace ovrid_client::test::view {

using script::Request;
using script::ServerFrame;

// --- placement
[[nodiscard]] ServerFrame relocated(std::uint8_t move_number, std::uint8_t map, std::uint8_t x, std::uint8_t y);
struct RespawnFigures {
  std::uint16_t hp = 0;
  std::uint16_t mp = 0;
  std::uint32_t experience = 0;
  std::uint32_t zen = 0;
};
// Without figures the body stops at the map (22 bytes would not carry them either).
[[nodiscard]] ServerFrame respawned(std::uint8_t map, std::uint8_t x, std::uint8_t y,
                                    const std::optional<RespawnFigures>& figures = {});

// --- own values
[[nodiscard]] ServerFrame hp_changed(std::uint16_t hp);
[[nodiscard]] ServerFrame max_hp_changed(std::uint16_t max_hp);
[[nodiscard]] ServerFrame mp_changed(std::uint16_t mp);
[[nodiscard]] ServerFrame exp_gained(ObjectId killed, std::uint16_t amount);
[[nodiscard]] ServerFrame level_up(std::uint16_t level, std::uint16_t points, std::uint16_t max_hp, std::uint16_t max_mp);
// Stat 0 strength .. 4 command.
[[nodiscard]] ServerFrame point_added(std::uint8_t stat, std::uint16_t value);
[[nodiscard]] ServerFrame skill_list(std::span<const std::uint8_t> skills);
[[nodiscard]] ServerFrame skill_added(std::uint8_t skill);
[[nodiscard]] ServerFrame skill_removed(std::uint8_t skill);
[[nodiscard]] ServerFrame percentage(std::uint8_t value);
[[nodiscard]] ServerFrame effect_timer(std::uint8_t kind, std::uint16_t count);
[[nodiscard]] ServerFrame pet_mode(std::uint8_t mode, ObjectId target = 0);
[[nodiscard]] ServerFrame pet_attack(bool attack, ObjectId owner, ObjectId target);
// The answer to a pet question for the pet item at (box kind, slot): its information byte and,
// when known, its durability.
[[nodiscard]] ServerFrame pet_info(std::uint8_t box_kind, std::uint8_t slot, std::uint8_t info,
                                   std::optional<std::uint8_t> durability);

// --- combat
// The damage type travels in the low nibble of the sixth byte.
[[nodiscard]] ServerFrame damage(ObjectId target, std::uint16_t amount, std::uint8_t type = 0);
[[nodiscard]] ServerFrame skill_used(std::uint8_t skill, ObjectId caster, ObjectId target, bool target_flag = false);
[[nodiscard]] ServerFrame area_skill_used(std::uint8_t skill, ObjectId caster, std::uint8_t x, std::uint8_t y,
                                          std::uint8_t direction);
[[nodiscard]] ServerFrame skill_state(ObjectId object, std::uint8_t skill, std::uint8_t state);
[[nodiscard]] ServerFrame skill_cancelled(std::uint8_t skill, ObjectId object);
[[nodiscard]] ServerFrame object_action(ObjectId object, std::uint8_t direction, std::uint8_t action);
[[nodiscard]] ServerFrame object_died(ObjectId object);

// --- objects in view
struct PlayerSpec {
  ObjectId id = 0;
  std::string name;
  std::uint8_t x = 0;
  std::uint8_t y = 0;
  std::uint8_t state = 0;
  ClassByte class_byte = 0;  // the first appearance byte
};
struct MonsterSpec {
  ObjectId id = 0;
  std::uint16_t monster_class = 0;
  std::uint8_t x = 0;
  std::uint8_t y = 0;
};
struct SummonSpec {
  ObjectId id = 0;
  bool new_summon = false;
  std::uint16_t monster_class = 0;
  std::uint8_t x = 0;
  std::uint8_t y = 0;
  std::string owner;
};
[[nodiscard]] ServerFrame players_in_view(std::span<const PlayerSpec> players);
[[nodiscard]] ServerFrame monsters_in_view(std::span<const MonsterSpec> monsters);
[[nodiscard]] ServerFrame summons_in_view(std::span<const SummonSpec> summons);
[[nodiscard]] ServerFrame objects_gone(std::span<const ObjectId> ids);
[[nodiscard]] ServerFrame object_moved(ObjectId object, std::uint8_t x, std::uint8_t y);
// A part's new look (0 to 6 the pieces, 7 wings, 8 pet); no item empties the part.
struct LookSpec {
  std::uint8_t part = 0;
  std::optional<proto::msg::ItemCode> item;
  std::uint8_t level_code = 0;  // 0 to 7
  bool excellent = false;
};
[[nodiscard]] ServerFrame equipment_changed(ObjectId player, const LookSpec& look);
[[nodiscard]] ServerFrame player_state(ObjectId object, std::uint8_t state);
[[nodiscard]] ServerFrame monster_owner(ObjectId monster, std::string_view owner);
// `life` travels as 24 bits; nullopt leaves it out (a 7-byte body).
[[nodiscard]] ServerFrame life_bar(ObjectId object, std::uint16_t second, std::uint8_t percent,
                                   std::optional<std::uint32_t> life);
struct PlayerGuildSpec {
  ObjectId player = 0;
  std::uint32_t guild = 0;
  bool master = false;
};
[[nodiscard]] ServerFrame player_guilds(std::span<const PlayerGuildSpec> records);
[[nodiscard]] ServerFrame guild_info(std::uint32_t guild, std::string_view name);
// With the guild's mark as it travels, two colour indices a byte.
[[nodiscard]] ServerFrame guild_info(std::uint32_t guild, std::string_view name,
                                     const proto::msg::PackedGuildMark& mark);
[[nodiscard]] ServerFrame guild_left(ObjectId player);

// The ids of the default world start, and a monster (a spider) and a player next to it.
inline constexpr ObjectId OWN = 0x1234;
inline constexpr ObjectId MONSTER = 0x0100;
inline constexpr ObjectId PLAYER = 0x0200;
inline constexpr std::uint16_t SPIDER = 3;
// MONSTER at (132, 130) and PLAYER "Other" at (128, 130).
[[nodiscard]] std::vector<ServerFrame> a_monster_and_a_player();

// A chat line, for a test to know that everything sent before it has been handled.
[[nodiscard]] ServerFrame marker(std::string_view text);

// --- requests
// The multi-hit request (C3 1D) for that skill at that tile naming exactly these targets.
[[nodiscard]] Request multi_hit(std::uint8_t skill, std::uint8_t x, std::uint8_t y, std::vector<ObjectId> targets);
// The guild-information request (C1 66) for that guild.
[[nodiscard]] Request guild_info_request(std::uint32_t guild);

}  // namespace ovrid_client::test::view
