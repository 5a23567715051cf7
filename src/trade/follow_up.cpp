#include "trade/follow_up.hpp"

#include <chrono>

namespace ovrid_gui::trade {

namespace {

// The partner's last change must stand this long before our confirmation is offered.
constexpr std::chrono::seconds settle_time{3};

}  // namespace

bool trade_settled(const TradeFollowUp& trade, const hand::Hands& hands, const pending::Requests& requests,
                   vocab::Instant now) {
  if (hands.hand || requests.move_in_flight) return false;
  return !trade.offer_changed_at || now - *trade.offer_changed_at >= settle_time;
}

}  // namespace ovrid_gui::trade
