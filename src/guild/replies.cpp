// What the answers to the guild requests become in the guild windows and the log. Lines are red
// unless a case says otherwise.

#include "guild/replies.hpp"

#include "feedback/reply_line.hpp"
#include "guild/dialog_flow.hpp"

namespace ovrid_gui::guild {

namespace {

namespace client = ovrid_client::client;
using client::GuildError;
using feedback::Line;
using feedback::LOG_GOLD;
using feedback::log_red;
using feedback::MessageLog;

// The log text for a failed guild request. The kinds grouped at the end have no line of their own,
// and the return after the switch covers a value outside the listed kinds.
Line guild_error_line(const GuildError& error) {
  switch (error.kind()) {
    case GuildError::NoSuchPlayer: return "对方不在附近";
    case GuildError::NotGuildMaster: return "对方不是战盟盟主";
    case GuildError::InGuildAlready: return "你已在战盟里";
    case GuildError::NoJoinRequest: return "入盟申请已经不在了";
    case GuildError::BadName: return "战盟名称不对";
    case GuildError::RequestPending: return "上一个请求还没有回应";
    case GuildError::NoAnswer: return "战盟使者没有回应";
    case GuildError::NotInWorld:
    case GuildError::Refused:
    case GuildError::ClientStopped: return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

void on(GuildWindows& windows, MessageLog& log, const O::GuildMasterAnswer& done) {
  const auto& result = done.result;
  if (result) {
    // Only a yes leads on to the form; an accepted no needs nothing more here.
    if (done.answer) open_create_form(windows.guild_form);
    return;
  }
  // These two leave the dialog as it stands and log nothing.
  if (result.error() == GuildError::NotInWorld || result.error() == GuildError::ClientStopped) return;
  // Each other error ends the dialog. A refusal does so without a text, since guild_error_line has
  // none for it.
  windows.guild_form.reset();
  log_red(log, guild_error_line(result.error()));
}

void on(GuildWindows& windows, MessageLog& log, const O::CreateGuild& done) {
  const auto& result = done.result;
  if (result) {
    windows.guild_form.reset();
    log.push("战盟创建成功", LOG_GOLD);
    return;
  }
  // The form shows a refusal itself.
  const bool refused = result.error() == GuildError::Refused;
  // Unlike a failed answer to the master, a failed creation keeps the form, so the name and mark
  // aren't lost to a reset here.
  create_failed(windows.guild_form, refused);
  if (!refused) log_red(log, guild_error_line(result.error()));
}

void on(GuildWindows&, MessageLog& log, const O::GuildJoin& done) {
  // Only a failure is reported; a join touches no window state, which is why the windows go
  // unnamed.
  if (!done.result) log_red(log, guild_error_line(done.result.error()));
}

}  // namespace ovrid_gui::guild
