// What the answers to friend, letter, party, pet, trade and guild requests become in the
// interface. Lines are red unless a case says otherwise.

#include "app/replies/replies.hpp"
#include "vocab/overloaded.hpp"
#include "app/replies/reply_lines.hpp"
#include "friends/dialog.hpp"
#include "guild/dialog_flow.hpp"

namespace ovrid_gui::app::reply {

using feedback::LOG_GOLD;
using feedback::LOG_RED;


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

void on(GuiState& gui, const O::Friend& done) {
  if (!done.result) log_red(gui, mail_error_line(done.result.error()));
}

void on(GuiState& gui, const O::ReadLetter& done) {
  const auto& result = done.result;
  friends::ReadLetter* open = reading(gui.social.letter_view, done.letter);
  if (result) {
    if (open) open->body = *result;
    return;
  }
  if (open) gui.social.letter_view.reset();
  log_red(gui, mail_error_line(result.error()));
}

void on(GuiState& gui, const O::SendLetter& done) {
  const auto& result = done.result;
  auto* composing = gui.social.letter_view ? std::get_if<friends::WriteLetter>(&*gui.social.letter_view) : nullptr;
  if (composing) composing->sending = false;
  if (!result) {
    log_red(gui, mail_error_line(result.error()));
    return;
  }
  gui.push_log_string("邮件已发送. (" + std::to_string(friends::LETTER_POSTAGE) + "金 消耗)", LOG_GOLD);
  if (composing) gui.social.letter_view.reset();
}

void on(GuiState& gui, const O::DeleteLetter& done) {
  const auto& result = done.result;
  if (result) {
    gui.push_log("邮件已删除", LOG_GOLD);
  } else if (result.error() == FriendError::Failed) {
    gui.push_log("邮件删除失败", LOG_RED);
  } else {
    log_red(gui, mail_error_line(result.error()));
  }
}

void on(GuiState& gui, const O::Party& done) {
  if (!done.result) log_red(gui, party_error_line(done.result.error()));
}

void on(GuiState& gui, const O::PetCommand& done) {
  if (done.result) return;
  const client::PetError& error = done.result.error();
  if (error == client::PetError::NoMerle) gui.push_log("没有佩带宠物。", LOG_RED);
  if (error == client::PetError::NoMerleTarget) gui.push_log("请选择伯劳攻击的怪物", LOG_RED);
}

void on(GuiState& gui, const O::Trade& done) {
  if (!done.result) log_red(gui, trade_error_line(done.result.error()));
}

void on(GuiState& gui, const O::GuildMasterAnswer& done) {
  const auto& result = done.result;
  if (result) {
    if (done.answer) guild::open_create_form(gui.social.guild_form);
    return;
  }
  if (result.error() == GuildError::NotInWorld || result.error() == GuildError::ClientStopped) return;
  gui.social.guild_form.reset();
  log_red(gui, guild_error_line(result.error()));
}

void on(GuiState& gui, const O::CreateGuild& done) {
  const auto& result = done.result;
  if (result) {
    gui.social.guild_form.reset();
    gui.push_log("战盟创建成功", LOG_GOLD);
    return;
  }
  // The form shows a refusal itself.
  const bool refused = result.error() == GuildError::Refused;
  guild::create_failed(gui.social.guild_form, refused);
  if (!refused) log_red(gui, guild_error_line(result.error()));
}

void on(GuiState& gui, const O::GuildJoin& done) {
  if (!done.result) log_red(gui, guild_error_line(done.result.error()));
}

}  // namespace ovrid_gui::app::reply
