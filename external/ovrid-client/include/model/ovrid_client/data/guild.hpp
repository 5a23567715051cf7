#pragma once
// A guild's public record, the guild-name check and the guild look-up by a player's guild status.

#include <cstdint>
#include <expected>
#include <map>
#include <string>
#include <string_view>

#include "ovrid_client/data/guild_name_error.hpp"
#include "ovrid_client/proto/msg/social_records.hpp"

namespace ovrid_client::data {

struct GuildInfo {
  std::string name;
  proto::msg::GuildMark mark{};
  friend bool operator==(const GuildInfo&, const GuildInfo&) = default;
};

// Guild status 2 means the player is in no guild.
inline constexpr std::uint8_t no_guild_status = 2;

// Empty, then not GBK, then over 8 GBK bytes, then white space or a control character.
[[nodiscard]] std::expected<void, GuildNameError> check_guild_name(std::string_view name);

[[nodiscard]] const GuildInfo* find_guild_info(const std::map<std::uint32_t, GuildInfo>& infos,
                                               std::uint32_t guild_number, std::uint8_t guild_status);

}  // namespace ovrid_client::data
