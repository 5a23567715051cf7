// What the answers to party, pet and trade requests become in the interface. Lines are red unless a case says otherwise.

#include "app/replies/replies.hpp"
#include "vocab/overloaded.hpp"
#include "app/replies/reply_lines.hpp"

namespace ovrid_gui::app::reply {

using feedback::LOG_GOLD;
using feedback::LOG_RED;


namespace {

namespace client = ovrid_client::client;
using reply::Line;
using reply::log_red;

// Four kinds each name their cause. The last two, which mean the session is gone, return no line.
Line party_error_line(const client::PartyError& error) {
  switch (error.kind()) {
    case client::PartyError::NotInParty: return "没有加入队伍";
    case client::PartyError::NotLeader: return "只有队长可以请人出队";
    case client::PartyError::NoSuchMember: return "队伍里没有这个人";
    case client::PartyError::NoInvitation: return "没有组队邀请";
    case client::PartyError::NotInWorld:
    case client::PartyError::ClientStopped: return std::nullopt;
  }
  // Reached only by a value without a case above.
  return std::nullopt;
}

// NoAnswer is worded for putting in zen, so this text suits that step of a trade and not the
// opening request. NoTradeOpen tells that the trade ended before the request was handled.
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

}  // namespace

void on(MessageLog& log, const O::Party& done) {
  // Success writes no line here; the same holds for trades below.
  if (!done.result) feedback::log_red(log, party_error_line(done.result.error()));
}

// Does not use an error line function: two kinds have a text and the others pass silently.
void on(MessageLog& log, const O::PetCommand& done) {
  if (done.result) return;
  // Safe to read only past the success return, because error() needs a failed result.
  const client::PetError& error = done.result.error();
  if (error == client::PetError::NoMerle) log.push("没有佩带宠物。", LOG_RED);
  if (error == client::PetError::NoMerleTarget) log.push("请选择伯劳攻击的怪物", LOG_RED);
}

void on(MessageLog& log, const O::Trade& done) {
  // The error is read only on failure, and trade_error_line may still give no line, as for
  // NotInWorld.
  if (!done.result) feedback::log_red(log, trade_error_line(done.result.error()));
}

}  // namespace ovrid_gui::app::reply
