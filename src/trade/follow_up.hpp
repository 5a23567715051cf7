#pragma once
// The interface's side of an open trade: the partner's offer as last seen, when it last changed,
// and whether the partner is still near.

#include <cstdint>
#include <optional>
#include <string>

#include "hand/hands.hpp"
#include "ovrid_client/world/trade.hpp"
#include "pending/requests.hpp"
#include "vocab/instant.hpp"

namespace ovrid_gui::trade {

struct TradeFollowUp {
  ovrid_client::world::TradeOffer partner_offer;  // as last seen, in order
  std::uint32_t partner_zen = 0;
  std::optional<vocab::Instant> offer_changed_at;
  std::optional<vocab::Instant> cancel_sent_at;
  bool trade_started = false;
  bool partner_seen = false;
  std::optional<std::string> request_name;  // the trade request dialog's copy
  std::optional<std::string> window_text;   // the trade window's note
};

// The partner's offer has stood still long enough to confirm it, and no item is on its way: the
// trade window offers its confirmation only then, so a last change is never confirmed by surprise.
[[nodiscard]] bool trade_settled(const TradeFollowUp& trade, const hand::Hands& hands, const pending::Requests& requests,
                                 vocab::Instant now);

}  // namespace ovrid_gui::trade
