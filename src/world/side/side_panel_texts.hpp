#pragma once
// The texts of the side panels that depend on the snapshot: the shop's title, the trade
// confirm button and the guild window's head.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "ovrid_client/client/snapshot.hpp"

namespace ovrid_gui::world::side {

// The talking NPC's name while it is in view, else "商店".
[[nodiscard]] std::string shop_title(std::span<const ovrid_client::world::Monster> in_view,
                                     std::optional<ovrid_client::ObjectId> npc);
// Withdrawing our confirmation, or giving it.
[[nodiscard]] std::string_view trade_confirm_label(bool we_confirmed);

struct HelpLine {
  std::string text;
  std::uint32_t argb = 0;
};
// What the guild window says to a character in no guild.
[[nodiscard]] std::array<HelpLine, 5> guild_help_lines();
[[nodiscard]] std::string guild_stats_line(const ovrid_client::client::OwnGuild& guild);
[[nodiscard]] std::string_view guild_role_text(bool master);
[[nodiscard]] std::string_view guild_leave_label(bool master);

inline constexpr std::uint32_t GUILD_CREATE_LEVEL = 100;

}  // namespace ovrid_gui::world::side
