// The interface's side of an open trade: the partner's offer as last seen, when it last changed,
// and whether the partner is still near.

#include <algorithm>

#include "world/gui_state.hpp"

namespace ovrid_gui::world {


namespace {

// The partner's last change must stand this long before our confirmation is offered.
constexpr std::chrono::seconds settle_time{3};

}  // namespace

bool GuiState::trade_settled(Instant now) const {
  if (hands.hand || requests.move_in_flight) return false;
  return !trade.offer_changed_at || now - *trade.offer_changed_at >= settle_time;
}

bool GuiState::sync_trade(const ClientState& snapshot, Instant now) {
  if (!snapshot.trade_asker) trade.request_name.reset();
  if (!snapshot.trade) {
    trade.trade_started = false;
    trade.partner_seen = false;
    trade.offer_changed_at.reset();
    trade.cancel_sent_at.reset();
    trade.window_text.reset();
    return false;
  }
  const auto& open = *snapshot.trade;
  if (!trade.trade_started) {
    trade.trade_started = true;
    panels = PanelFlags{.inventory_open = true};
    close_npc_window();
    trade.partner_offer.clear();
    trade.partner_zen = 0;
  }
  if (open.their_offer != trade.partner_offer || open.their_zen != trade.partner_zen) {
    trade.partner_offer = open.their_offer;
    trade.partner_zen = open.their_zen;
    trade.offer_changed_at = now;
  }
  const bool partner_in_view = std::ranges::any_of(
      snapshot.players, [&](const ovrid_client::world::Player& player) { return player.name == open.partner_name; });
  if (partner_in_view) {
    trade.partner_seen = true;
    return false;
  }
  if (trade.partner_seen && !trade.cancel_sent_at) {
    push_log_string(open.partner_name + " 走开了，交易取消", LOG_RED);
    return true;
  }
  return false;
}

}  // namespace ovrid_gui::world
