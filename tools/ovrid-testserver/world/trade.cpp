// Trading with the world's players: Aria takes every trade and offers a potion and some zen, and
// presses OK as soon as we do; Boris refuses. A trade asked of us opens on our acceptance.

#include <utility>

#include "party_messages.hpp"
#include "world/handlers.hpp"
#include "world/place.hpp"
#include "world/social.hpp"

namespace ovrid_testserver {
namespace {

namespace script = ovrid_client::test::script;

constexpr std::uint16_t PARTNER_LEVEL = 42;
constexpr std::uint32_t PARTNER_ZEN = 1'000;
constexpr std::uint8_t PARTNER_SLOT = 0;
const ItemSpec PARTNER_ITEM{.group = 14, .index = 3, .durability = 1};

Frames open_trade(World& world, const std::string& partner) {
  world.trade = Trade{.partner = partner, .their_zen = PARTNER_ZEN};
  (void)world.trade->theirs.put(PARTNER_SLOT, PARTNER_ITEM);
  const auto bytes = PARTNER_ITEM.bytes();
  return {script::party::trade_opened(partner, PARTNER_LEVEL),
          script::party::trade_item_added(PARTNER_SLOT, ovrid_client::test::Bytes(bytes.begin(), bytes.end())),
          script::party::trade_zen_offered(PARTNER_ZEN)};
}

}  // namespace

Frames aria_asks_trade(World& world) {
  if (world.trade || !world.player(ARIA)) return {};
  world.asked.trade = std::string{ARIA_NAME};
  return {script::party::trade_asked(ARIA_NAME)};
}

Frames on(World& world, const in::TradeRequest& request) {
  const Player* player = world.player(request.player);
  if (player == nullptr || world.trade) return {};
  if (player->name != ARIA_NAME) return {script::party::trade_refused(player->name)};
  return open_trade(world, player->name);
}

Frames on(World& world, const in::TradeAnswer& request) {
  const auto asker = std::exchange(world.asked.trade, std::nullopt);
  if (!asker || !request.accept || world.trade) return {};
  return open_trade(world, *asker);
}

Frames on(World& world, const in::TradeZen& request) {
  if (!world.trade || request.amount > world.hero->zen) return {};
  world.trade->our_zen = request.amount;
  return {script::party::trade_zen_accepted()};
}

// The partner presses OK at once; the items and zen change hands.
Frames on(World& world, const in::TradeOk& request) {
  if (!world.trade || !request.pressed) return {};
  Trade trade = std::move(*world.trade);
  world.trade.reset();
  world.hero->zen = world.hero->zen - trade.our_zen + trade.their_zen;
  for (const SlotItem& entry : trade.theirs.list()) (void)world.hero->inventory.stow(entry.item);
  Frames frames{script::party::trade_ok_state(true), script::party::trade_result(true)};
  for (auto& frame : inventory_update(world)) frames.push_back(std::move(frame));
  return frames;
}

// Our offer comes back into the bag.
Frames on(World& world, const in::TradeCancel&) {
  if (!world.trade) return {};
  for (const SlotItem& entry : world.trade->ours.list()) (void)world.hero->inventory.stow(entry.item);
  world.trade.reset();
  Frames frames{script::party::trade_result(false)};
  for (auto& frame : inventory_update(world)) frames.push_back(std::move(frame));
  return frames;
}

}  // namespace ovrid_testserver
