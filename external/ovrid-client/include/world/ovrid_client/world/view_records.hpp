#pragma once
// What the world keeps of the players, monsters, NPCs, summons and ground items in view.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "ovrid_client/class_byte.hpp"
#include "ovrid_client/data/guild.hpp"
#include "ovrid_client/object_id.hpp"
#include "ovrid_client/proto/msg/appearance.hpp"
#include "ovrid_client/proto/msg/item.hpp"
#include "ovrid_client/proto/msg/view_records.hpp"

namespace ovrid_client::world {

inline constexpr std::uint8_t NO_GUILD = data::no_guild_status;

struct GuildMembership {
  std::uint32_t number = 0;
  std::uint8_t status = NO_GUILD;
  friend bool operator==(const GuildMembership&, const GuildMembership&) = default;
};

struct Player {
  std::string name{};
  std::uint32_t guild_number = 0;  // meaningful only while the status is not NO_GUILD
  std::uint8_t guild_status = NO_GUILD;
  proto::msg::Appearance appearance{};
  proto::msg::WeaponSummary weapons{};
  ObjectId id = 0;
  std::uint8_t map = 0;
  std::uint8_t x = 0;
  std::uint8_t y = 0;
  std::uint8_t state = 0;
  ClassByte class_byte = 0;

  friend bool operator==(const Player&, const Player&) = default;
};

// Equal for the view: the guild numbers count only when the status names a guild.
[[nodiscard]] bool same_in_view(const Player& a, const Player& b);

// A monster, an NPC or a summon.
struct Monster {
  std::string name{};
  std::optional<std::string> owner{};  // the summoner, or the name the server gave
  std::optional<std::uint16_t> level{};
  ObjectId id = 0;
  std::uint16_t monster_class = 0;
  bool is_npc = false;
  bool from_summons = false;  // the record came from the summons-in-view list
  std::uint8_t map = 0;
  std::uint8_t x = 0;
  std::uint8_t y = 0;

  friend bool operator==(const Monster&, const Monster&) = default;
};

// Money or an item lying on the ground; the variant index is the kind byte (0 money, 1 item).
struct GroundItem {
  std::variant<proto::msg::Money, proto::msg::ItemRecord> content{};
  ObjectId id = 0;
  std::uint8_t map = 0;
  std::uint8_t x = 0;
  std::uint8_t y = 0;

  [[nodiscard]] std::uint8_t kind() const { return static_cast<std::uint8_t>(content.index()); }
  friend bool operator==(const GroundItem&, const GroundItem&) = default;
};

struct RecentDeath {
  ObjectId id = 0;
  std::string name{};
  friend bool operator==(const RecentDeath&, const RecentDeath&) = default;
};

// How many dead monsters keep their names for late messages.
inline constexpr std::size_t RECENT_DEAD_CAP = 16;

// Equipment-change parts: 0 to 6 the pieces in appearance order, 7 the wings, 8 the pet.
inline constexpr std::uint8_t LOOK_PART_WINGS = 7;
inline constexpr std::uint8_t LOOK_PART_PET = 8;

// One part's new look; no item means the part is now empty.
struct PartLook {
  std::optional<proto::msg::ItemCode> item{};
  std::uint8_t level = 0;
  bool excellent = false;
  friend bool operator==(const PartLook&, const PartLook&) = default;
};

}  // namespace ovrid_client::world
