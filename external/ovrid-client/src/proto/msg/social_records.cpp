/*
 * Packs guild marks two cells to a byte and back, and turns wire answer codes into kinds through
 * small tables.
 */
#include "ovrid_client/proto/msg/social_records.hpp"

namespace ovrid_client::proto::msg {
namespace {

// Indexed by wire code 0..7; higher codes take the catch-all kind.
constexpr std::array<std::uint8_t, 8> GUILD_JOIN_KINDS{1, 0, 2, 6, 4, 5, 6, 3};
constexpr std::uint8_t GUILD_JOIN_OTHER = 6;
constexpr std::array<std::uint8_t, 8> FRIEND_ADD_KINDS{1, 0, 2, 3, 4, 5, 6, 7};
constexpr std::uint8_t FRIEND_ADD_OTHER = 7;

}  // namespace

// Even cells go to the high nibble, odd ones to the low: cells 3 and 10 become 0x3A. Bits above a
// cell's low four are dropped.
PackedGuildMark pack_guild_mark(const GuildMark& mark) {
  PackedGuildMark packed{};
  for (std::size_t k = 0; k < packed.size(); ++k) {
    packed[k] = static_cast<std::uint8_t>(((mark[2 * k] & 0x0F) << 4) | (mark[2 * k + 1] & 0x0F));
  }
  return packed;
}

GuildMark unpack_guild_mark(std::span<const std::uint8_t, GUILD_MARK_BYTES> packed) {
  GuildMark mark{};
  for (std::size_t k = 0; k < packed.size(); ++k) {
    mark[2 * k] = packed[k] >> 4;
    mark[2 * k + 1] = packed[k] & 0x0F;
  }
  return mark;
}

// Code 3 gives kind 6; code 8 is past the table and takes the catch-all.
std::uint8_t guild_join_answer_kind(std::uint8_t code) {
  return code < GUILD_JOIN_KINDS.size() ? GUILD_JOIN_KINDS[code] : GUILD_JOIN_OTHER;
}

std::uint8_t friend_add_answer_kind(std::uint8_t code) {
  return code < FRIEND_ADD_KINDS.size() ? FRIEND_ADD_KINDS[code] : FRIEND_ADD_OTHER;
}

}  // namespace ovrid_client::proto::msg
