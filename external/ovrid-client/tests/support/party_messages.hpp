#pragma once
// The server's messages of trading, the party and the guild, and the view records the social
// commands look players up in, as a scripted server sends them.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ovrid_client/object_id.hpp"
#include "server_messages.hpp"

namespace ovrid_client::test::script::party {

// A player in view: the fields the social commands read.
struct PlayerSpec {
  ObjectId id = 0;
  std::string name;
  std::uint8_t x = 130;
  std::uint8_t y = 131;
};
[[nodiscard]] ServerFrame players_in_view(const std::vector<PlayerSpec>& players);

struct GuildSpec {
  ObjectId player = 0;
  std::uint32_t number = 0;
  bool master = false;
};
[[nodiscard]] ServerFrame player_guilds(const std::vector<GuildSpec>& guilds);

// Trade.
[[nodiscard]] ServerFrame trade_asked(std::string_view name);
[[nodiscard]] ServerFrame trade_opened(std::string_view name, std::uint16_t level);
// Without a name the body stops after its result byte.
[[nodiscard]] ServerFrame trade_refused(std::optional<std::string> name = std::nullopt);
// `item`: the seven item bytes.
[[nodiscard]] ServerFrame trade_item_added(std::uint8_t slot, const Bytes& item);
[[nodiscard]] ServerFrame trade_item_removed(std::uint8_t slot);
[[nodiscard]] ServerFrame trade_zen_accepted();
[[nodiscard]] ServerFrame trade_zen_offered(std::uint32_t zen);
[[nodiscard]] ServerFrame trade_ok_state(bool pressed);
[[nodiscard]] ServerFrame trade_result(bool completed);

// Party.
struct MemberSpec {
  std::string name;
  std::uint32_t hp = 100;
  std::uint32_t max_hp = 100;
  std::uint8_t map = 0;
  std::uint8_t x = 0;
  std::uint8_t y = 0;
};
[[nodiscard]] ServerFrame party_list(const std::vector<MemberSpec>& members);
[[nodiscard]] ServerFrame party_left();
// (member index, hp in tenths) per entry.
[[nodiscard]] ServerFrame party_health(const std::vector<std::pair<std::uint8_t, std::uint8_t>>& entries);
[[nodiscard]] ServerFrame party_invite(ObjectId inviter);

// Guild.
[[nodiscard]] ServerFrame guild_members(std::string_view guild_name, const std::vector<std::string>& members);
// With each member's online flag and master mark, and the guild's score.
struct GuildMemberSpec {
  std::string name;
  bool online = false;
  bool master = false;
};
[[nodiscard]] ServerFrame guild_members(std::string_view guild_name, std::int32_t score,
                                        const std::vector<GuildMemberSpec>& members);
[[nodiscard]] ServerFrame guild_create_refused();
[[nodiscard]] ServerFrame guild_create_ended();
[[nodiscard]] ServerFrame guild_join_asked(ObjectId asker);
[[nodiscard]] ServerFrame guild_join_result(std::uint8_t code);

}  // namespace ovrid_client::test::script::party
