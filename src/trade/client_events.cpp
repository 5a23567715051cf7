/*
 * Turns the opening and closing of a trade into player feedback. A completed trade only queues a
 * sound and writes no line.
 */
#include "trade/client_events.hpp"

namespace ovrid_gui::trade {

void on(feedback::MessageLog& log, const ClientEvent::TradeOpened& event) {
  log.push_string("开始和 " + event.name + " 交易", feedback::LOG_GOLD);
}

void on(feedback::MessageLog& log, sound::SoundQueues& sounds, const ClientEvent::TradeClosed& event) {
  if (event.outcome == ClientEvent::TRADE_COMPLETED) {
    sound::enqueue_sound(sounds, "pGetItem.wav");
  } else if (event.outcome == ClientEvent::TRADE_ENDED) {
    log.push_string("和 " + event.name + " 的交易取消了", feedback::LOG_RED);
  } else {
    log.push_string(event.name + " 拒绝了交易", feedback::LOG_RED);
  }
}

}  // namespace ovrid_gui::trade
