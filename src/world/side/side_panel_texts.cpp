/*
 * Builds the side panels' texts from snapshot values and flags, without state of its own. The
 * painters lay the results out, so a text's length is not limited here.
 */
#include "world/side/side_panel_texts.hpp"

#include <algorithm>

namespace ovrid_gui::world::side {

std::string shop_title(std::span<const ovrid_client::world::Monster> in_view,
                       std::optional<ovrid_client::ObjectId> npc) {
  if (npc) {
    const auto it = std::ranges::find(in_view, *npc, &ovrid_client::world::Monster::id);
    if (it != in_view.end()) return it->name;
  }
  return "商店";
}

std::string_view trade_confirm_label(bool we_confirmed) { return we_confirmed ? "取消确认" : "确认"; }

std::array<HelpLine, 5> guild_help_lines() {
  constexpr std::uint32_t HINT = 0xFFD0D0D8;
  // The level is joined in at run time, which is why a HelpLine owns its string. The count of five
  // is part of the return type, here and in the header.
  return {{{"尚未加入战盟", 0xFFF0F0F0},
           {"", HINT},
           {"· 左键点击战盟的盟主，选择「入盟」申请加入", HINT},
           {"· 到银穗平原的战盟使者处创建战盟（" + std::to_string(GUILD_CREATE_LEVEL) + "级以上）", HINT},
           {"· 在聊天栏以 @ 开头的消息是战盟聊天", HINT}}};
}

std::string guild_stats_line(const ovrid_client::client::OwnGuild& guild) {
  // Counts the members whose online flag is true. A score of 120 with 8 members, 3 of them online,
  // reads "积分 120  成员 8（在线 3）".
  const auto online = std::ranges::count(guild.members, true, &ovrid_client::proto::msg::GuildMember::online);
  return "积分 " + std::to_string(guild.score) + "  成员 " + std::to_string(guild.members.size()) + "（在线 " +
         std::to_string(online) + "）";
}

std::string_view guild_role_text(bool master) { return master ? "盟主" : "成员"; }
std::string_view guild_leave_label(bool master) { return master ? "解散战盟" : "退出战盟"; }

}  // namespace ovrid_gui::world::side
