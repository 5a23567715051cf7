#pragma once
// Records of the party, guild, friend and event-ranking lists, and the guild mark.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "ovrid_client/object_id.hpp"

namespace ovrid_client::proto::msg {

struct PartyMember {
  std::string name;
  std::uint8_t map = 0;
  std::uint8_t x = 0;
  std::uint8_t y = 0;
  std::uint32_t hp = 0;
  std::uint32_t max_hp = 0;
  std::uint8_t hp_tenths = 0;  // 0..10
  friend bool operator==(const PartyMember&, const PartyMember&) = default;
};

struct PartyHealthEntry {
  std::uint8_t member_index = 0;
  std::uint8_t hp_tenths = 0;  // 0..10
  friend bool operator==(const PartyHealthEntry&, const PartyHealthEntry&) = default;
};

struct PlayerGuild {
  ObjectId player = 0;
  std::uint32_t guild_number = 0;
  bool master = false;
  friend bool operator==(const PlayerGuild&, const PlayerGuild&) = default;
};

struct GuildMember {
  std::string name;
  bool online = false;
  std::uint8_t number = 0;  // low 7 bits of the online byte, kept as sent
  std::uint8_t status = 0;  // raw guild status
  bool master = false;
  friend bool operator==(const GuildMember&, const GuildMember&) = default;
};

// The server byte is FF while the friend is offline.
struct Friend {
  std::string name;
  bool online = false;
  std::uint8_t server = 0;
  friend bool operator==(const Friend&, const Friend&) = default;
};

struct RankingRow {
  std::string name;
  std::uint32_t points = 0;
  std::uint32_t experience = 0;
  std::uint32_t zen = 0;
  friend bool operator==(const RankingRow&, const RankingRow&) = default;
};

// The 8x8 guild mark: 64 colour indices, row by row, two to a byte on the wire (first in the
// high nibble).
inline constexpr std::size_t GUILD_MARK_CELLS = 64;
inline constexpr std::size_t GUILD_MARK_BYTES = 32;
using GuildMark = std::array<std::uint8_t, GUILD_MARK_CELLS>;
using PackedGuildMark = std::array<std::uint8_t, GUILD_MARK_BYTES>;

// Each index is cut to its low 4 bits.
[[nodiscard]] PackedGuildMark pack_guild_mark(const GuildMark& mark);
[[nodiscard]] GuildMark unpack_guild_mark(std::span<const std::uint8_t, GUILD_MARK_BYTES> packed);

// Answer kinds of the guild-join and friend-add answers. Kind 0 is success (wire code 1); the
// last kind (6 and 7) stands for any other code.
[[nodiscard]] std::uint8_t guild_join_answer_kind(std::uint8_t code);
[[nodiscard]] std::uint8_t friend_add_answer_kind(std::uint8_t code);

}  // namespace ovrid_client::proto::msg
