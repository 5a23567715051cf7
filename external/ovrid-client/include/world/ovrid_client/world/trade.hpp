#pragma once
// The trade window while it is open. Any change of either offer withdraws both confirmations,
// so neither side confirms a deal it has not seen.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ovrid_client/proto/msg/item.hpp"

namespace ovrid_client::world {

// (trade slot, item) in the order the items were offered.
using TradeOffer = std::vector<std::pair<std::uint8_t, proto::msg::ItemRecord>>;

struct Trade {
  std::string partner_name{};
  TradeOffer our_offer{};
  TradeOffer their_offer{};
  std::uint32_t our_zen = 0;
  std::uint32_t their_zen = 0;
  std::uint16_t partner_level = 0;
  bool we_confirmed = false;
  bool they_confirmed = false;

  Trade(std::string partner, std::uint16_t level) : partner_name{std::move(partner)}, partner_level{level} {}

  void put_own_item(std::uint8_t slot, const proto::msg::ItemRecord& item);
  void put_their_item(std::uint8_t slot, const proto::msg::ItemRecord& item);
  // None, with the confirmations kept, when we offer nothing in that slot.
  [[nodiscard]] std::optional<proto::msg::ItemRecord> take_own_item(std::uint8_t slot);
  // Withdraws both confirmations even when they offer nothing in that slot.
  void take_their_item(std::uint8_t slot);

  friend bool operator==(const Trade&, const Trade&) = default;

 private:
  void withdraw_confirmations() { we_confirmed = they_confirmed = false; }
};

}  // namespace ovrid_client::world
