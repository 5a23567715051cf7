/*
 * Compares the open trade in each snapshot with what the last call remembered in gui.trade. A
 * snapshot without a trade resets that memory, so the next trade starts afresh.
 */
#include "world/trade_follow_up.hpp"

#include <algorithm>

namespace ovrid_gui::world {

using ovrid_client::client::ClientState;
using vocab::Instant;

bool sync_trade(GuiState& gui, const ClientState& snapshot, Instant now) {
  trade::TradeFollowUp& trade = gui.trade;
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
  // First call of a trade: the panel flags are replaced as a whole, leaving the inventory open.
  // The remembered offer becomes empty with 0 zen, so only a partner who already offers something
  // stamps offer_changed_at below.
  if (!trade.trade_started) {
    trade.trade_started = true;
    gui.panels = panels::PanelFlags{.inventory_open = true};
    npc::close_npc_window(gui.npc_window, gui.requests.close_request);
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
  // A partner not yet seen has not walked off. The caller has to set cancel_sent_at after a true
  // result, or the next call logs the line again.
  if (trade.partner_seen && !trade.cancel_sent_at) {
    gui.log.push_string(open.partner_name + " 走开了，交易取消", feedback::LOG_RED);
    return true;
  }
  return false;
}

}  // namespace ovrid_gui::world
