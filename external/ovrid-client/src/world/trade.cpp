/*
 * Holds both sides of a trade as slot and item pairs, and calls withdraw_confirmations once a put
 * or take is done. Only a take_own_item that finds nothing leaves the confirmations alone.
 */
#include <algorithm>

#include "ovrid_client/world/trade.hpp"

namespace ovrid_client::world {

namespace {

void put_into(TradeOffer& offer, std::uint8_t slot, const proto::msg::ItemRecord& item) {
  // The old entry goes first, so a slot appears once: putting into 3 while 3 and 5 are held leaves
  // 5, then 3.
  std::erase_if(offer, [slot](const auto& entry) { return entry.first == slot; });
  offer.emplace_back(slot, item);
}

}  // namespace

void Trade::put_own_item(std::uint8_t slot, const proto::msg::ItemRecord& item) {
  put_into(our_offer, slot, item);
  withdraw_confirmations();
}

void Trade::put_their_item(std::uint8_t slot, const proto::msg::ItemRecord& item) {
  put_into(their_offer, slot, item);
  withdraw_confirmations();
}

std::optional<proto::msg::ItemRecord> Trade::take_own_item(std::uint8_t slot) {
  const auto found = std::ranges::find(our_offer, slot, &TradeOffer::value_type::first);
  if (found == our_offer.end()) return std::nullopt;
  // Copied before the erase, which destroys the entry that found points to.
  proto::msg::ItemRecord item = found->second;
  our_offer.erase(found);
  withdraw_confirmations();
  return item;
}

void Trade::take_their_item(std::uint8_t slot) {
  std::erase_if(their_offer, [slot](const auto& entry) { return entry.first == slot; });
  withdraw_confirmations();
}

}  // namespace ovrid_client::world
