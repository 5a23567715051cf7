/*
 * Writes the outcome of a guild join request to the message log, in gold for success and red for a
 * refusal.
 */
#include "guild/client_events.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace ovrid_gui::guild {
namespace {

std::optional<std::string> join_refusal(std::uint8_t result, std::string_view name) {
  // Copied into a string so that it can be joined with the literals below.
  const std::string who(name);
  switch (result) {
    case 1: return who + " 没有同意你的入盟申请";
    case 2: return "战盟人数已满";
    case 3: return "等级不够，不能加入战盟";
    case 4: return who + " 不是战盟盟主";
    case 5: return "你已在战盟里";
    case 6: return who + " 正忙，请稍后再申请";
    // An unknown result gives no text, and the caller then logs nothing.
    default: return std::nullopt;
  }
}

}  // namespace

void on(feedback::MessageLog& log, const ovrid_client::client::ClientEvent::GuildJoinResult& event,
        const vocab::EventContext& context) {
  if (event.kind == 0) {
    std::string line = "加入了战盟";
    const auto& snapshot = context.snapshot;
    // The guild's entry may be missing from the snapshot; the line then ends without a name.
    const auto guild = snapshot.guild_info.find(snapshot.guild_number);
    if (guild != snapshot.guild_info.end()) line += "「" + guild->second.name + "」";
    log.push_string(std::move(line), feedback::LOG_GOLD);
  } else if (auto line = join_refusal(event.kind, event.name)) {
    log.push_string(std::move(*line), feedback::LOG_RED);
  }
}

}  // namespace ovrid_gui::guild
