// What the answers to friend, letter, party, pet, trade and guild requests become in the
// interface. Lines are red unless a case says otherwise.

#include "world/gui_state.hpp"
#include "vocab/overloaded.hpp"
#include "app/replies/reply_lines.hpp"
#include "friends/dialog.hpp"
#include "guild/dialog_flow.hpp"

namespace ovrid_gui::world {

namespace reply = app::reply;

namespace {

namespace client = ovrid_client::client;
using client::FriendError;
using client::GuildError;
using reply::Line;
using reply::log_red;

Line letter_refusal_line(const client::LetterRefusal& refusal) {
  switch (refusal.kind()) {
    case client::LetterRefusal::InboxFull: return "收件人信箱已满.无法发送";
    case client::LetterRefusal::NoSuchCharacter: return "收件人信箱不存在";
    case client::LetterRefusal::ToSelf: return "不能给自己发邮件";
    case client::LetterRefusal::LevelTooLow: return "对方等级 6 级以上才可以使用";
    case client::LetterRefusal::NotEnoughZen: return "金额不足";
    case client::LetterRefusal::Failed:
    case client::LetterRefusal::Other: return "邮件发送失败. 请重新发送.";
  }
  return "邮件发送失败. 请重新发送.";
}

Line mail_error_line(const FriendError& error) {
  switch (error.kind()) {
    case FriendError::NoFriendRequest: return "没有好友邀请";
    case FriendError::BadText: return "名称或内容不对";
    case FriendError::NotEnoughZen: return "金额不足";
    case FriendError::NoSuchLetter: return "这封邮件已经不在了";
    case FriendError::RequestPending: return "上一个请求还没有回应";
    case FriendError::NotSent: return letter_refusal_line(std::get<client::LetterRefusal>(error.payload()));
    case FriendError::Failed: return "操作失败";
    case FriendError::NoAnswer: return "没有回应";
    case FriendError::NotInWorld:
    case FriendError::ClientStopped: return std::nullopt;
  }
  return std::nullopt;
}

Line party_error_line(const client::PartyError& error) {
  switch (error.kind()) {
    case client::PartyError::NotInParty: return "没有加入队伍";
    case client::PartyError::NotLeader: return "只有队长可以请人出队";
    case client::PartyError::NoSuchMember: return "队伍里没有这个人";
    case client::PartyError::NoInvitation: return "没有组队邀请";
    case client::PartyError::NotInWorld:
    case client::PartyError::ClientStopped: return std::nullopt;
  }
  return std::nullopt;
}

Line trade_error_line(const client::TradeError& error) {
  switch (error.kind()) {
    case client::TradeError::Dead: return "已经死了，不能交易";
    case client::TradeError::NoSuchPlayer: return "对方不在附近";
    case client::TradeError::TradePending: return "上一个交易请求还没有回应";
    case client::TradeError::NoTradeOpen: return "交易已经结束";
    case client::TradeError::NotEnoughZen: return "金币不够";
    case client::TradeError::NoAnswer: return "放入金币没有回应";
    case client::TradeError::NotInWorld:
    case client::TradeError::ClientStopped: return std::nullopt;
  }
  return std::nullopt;
}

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

friends::ReadLetter* reading(std::optional<friends::FriendsDialog>& view, std::uint16_t letter) {
  auto* open = view ? std::get_if<friends::ReadLetter>(&*view) : nullptr;
  return open && open->letter == letter ? open : nullptr;
}

}  // namespace

void GuiState::on_mail_reply(const FriendError& error) { log_red(*this, mail_error_line(error)); }

void GuiState::on_read_letter_reply(std::uint16_t letter, const vocab::outcome::Result<std::string, FriendError>& result) {
  friends::ReadLetter* open = reading(social.letter_view, letter);
  if (result) {
    if (open) open->body = *result;
    return;
  }
  if (open) social.letter_view.reset();
  on_mail_reply(result.error());
}

void GuiState::on_send_letter_reply(const vocab::outcome::Result<void, FriendError>& result) {
  auto* composing = social.letter_view ? std::get_if<friends::WriteLetter>(&*social.letter_view) : nullptr;
  if (composing) composing->sending = false;
  if (!result) {
    on_mail_reply(result.error());
    return;
  }
  push_log_string("邮件已发送. (" + std::to_string(friends::LETTER_POSTAGE) + "金 消耗)", LOG_GOLD);
  if (composing) social.letter_view.reset();
}

void GuiState::on_delete_letter_reply(const vocab::outcome::Result<void, FriendError>& result) {
  if (result) {
    push_log("邮件已删除", LOG_GOLD);
  } else if (result.error() == FriendError::Failed) {
    push_log("邮件删除失败", LOG_RED);
  } else {
    on_mail_reply(result.error());
  }
}

void GuiState::on_party_reply(const client::PartyError& error) { log_red(*this, party_error_line(error)); }

void GuiState::on_pet_reply(const client::PetError& error) {
  if (error == client::PetError::NoMerle) push_log("没有佩带宠物。", LOG_RED);
  if (error == client::PetError::NoMerleTarget) push_log("请选择伯劳攻击的怪物", LOG_RED);
}

void GuiState::on_trade_reply(const vocab::outcome::Result<void, client::TradeError>& result) {
  if (!result) log_red(*this, trade_error_line(result.error()));
}

void GuiState::on_guild_master_reply(bool answer, const vocab::outcome::Result<void, GuildError>& result) {
  if (result) {
    if (answer) guild::open_create_form(social.guild_form);
    return;
  }
  if (result.error() == GuildError::NotInWorld || result.error() == GuildError::ClientStopped) return;
  social.guild_form.reset();
  log_red(*this, guild_error_line(result.error()));
}

void GuiState::on_guild_create_reply(const vocab::outcome::Result<void, GuildError>& result) {
  if (result) {
    social.guild_form.reset();
    push_log("战盟创建成功", LOG_GOLD);
    return;
  }
  // The form shows a refusal itself.
  const bool refused = result.error() == GuildError::Refused;
  guild::create_failed(social.guild_form, refused);
  if (!refused) log_red(*this, guild_error_line(result.error()));
}

void GuiState::on_guild_join_reply(const GuildError& error) { log_red(*this, guild_error_line(error)); }

}  // namespace ovrid_gui::world
