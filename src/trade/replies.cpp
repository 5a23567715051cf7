/*
 * Writes a red log line for a failed trade request and nothing for a successful one.
 */
#include "trade/replies.hpp"

#include "feedback/reply_line.hpp"

namespace ovrid_gui::trade {

namespace {

namespace client = ovrid_client::client;

feedback::Line trade_error_line(const client::TradeError& error) {
  switch (error.kind()) {
    case client::TradeError::Dead: return "已经死了，不能交易";
    case client::TradeError::NoSuchPlayer: return "对方不在附近";
    case client::TradeError::TradePending: return "上一个交易请求还没有回应";
    case client::TradeError::NoTradeOpen: return "交易已经结束";
    case client::TradeError::NotEnoughZen: return "金币不够";
    case client::TradeError::NoAnswer: return "放入金币没有回应";
    // These two kinds have no text of their own, so the caller passes on an empty line value.
    case client::TradeError::NotInWorld:
    case client::TradeError::ClientStopped: return std::nullopt;
  }
  // Reached only by a kind outside the listed ones.
  return std::nullopt;
}

}  // namespace

void on(feedback::MessageLog& log, const vocab::outcome::Trade& done) {
  if (!done.result) feedback::log_red(log, trade_error_line(done.result.error()));
}

}  // namespace ovrid_gui::trade
