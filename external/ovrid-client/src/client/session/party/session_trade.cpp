// Trading with another player: the commands, and the server's messages while a trade is asked,
// open and closed.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

#include "session/party/party_steps.hpp"

namespace ovrid_client::client {
namespace party {
namespace {

using M = ServerMessage;

// A finished trade never leaves more zen than the game lets a character carry.
constexpr std::uint64_t CARRIED_ZEN_CAP = 2'120'000'000;

[[nodiscard]] std::uint32_t saturated_sum(std::uint32_t a, std::uint32_t b, std::uint64_t cap) {
  return static_cast<std::uint32_t>(std::min<std::uint64_t>(std::uint64_t{a} + b, cap));
}

// A change of the partner's offer withdraws both acceptances. Gives whether ours had been given,
// none when no trade is open or the message is no such change.
std::optional<bool> change_their_offer(world::World& world, const ServerMessage& message) {
  if (!world.trade) return std::nullopt;
  world::Trade& trade = *world.trade;
  const bool we_had_confirmed = trade.we_confirmed;
  if (const auto* added = message.get_if<M::TradeItemAdded>()) {
    trade.put_their_item(added->item.slot, added->item);
  } else if (const auto* removed = message.get_if<M::TradeItemRemoved>()) {
    trade.take_their_item(removed->slot);
  } else if (const auto* zen = message.get_if<M::TradeZenOffered>()) {
    trade.their_zen = zen->zen;
  } else {
    return std::nullopt;
  }
  trade.we_confirmed = trade.they_confirmed = false;
  return we_had_confirmed;
}

// When our acceptance was given, the server is told that it is withdrawn, so that it does not
// hold us to a deal we have not seen.
asio::awaitable<Step> their_offer_changed(Session& session, bool we_had_confirmed) {
  session.publish_snapshot();
  if (!we_had_confirmed) co_return std::nullopt;
  const RequestBody body = proto::msg::build_trade_ok(0);
  if (auto written = co_await session.encode_c3(body); !written) co_return std::move(written.error());
  co_return std::nullopt;
}

void on_zen_accepted(Session& session) {
  auto& in_world = *session.in_world();
  world::World& world = *in_world.world;
  auto& slot = in_world.pending.pending_trade_zen;
  if (world.trade && slot.armed()) {
    const std::uint32_t amount = *slot.key();
    const std::uint32_t before = saturated_sum(world.counters.zen, world.trade->our_zen,
                                               std::numeric_limits<std::uint32_t>::max());
    world.counters.zen = before > amount ? before - amount : 0;
    world.trade->our_zen = amount;
    world.trade->we_confirmed = world.trade->they_confirmed = false;
    slot.complete(ReplyTo<void, TradeError>{});
  }
  session.publish_snapshot();
}

// A name in the message wins; without one the player we asked is meant.
void on_refused(Session& session, const M::TradeRefused& refused) {
  world::World& world = *session.in_world()->world;
  std::optional<std::string> name = refused.name;
  if (name) {
    if (world.trade_asked == name) world.trade_asked.reset();
  } else {
    name = std::exchange(world.trade_asked, std::nullopt);
  }
  if (name) session.emit_event(ClientEvent::TradeClosed{std::move(*name), ClientEvent::TRADE_REFUSED});
}

}  // namespace

asio::awaitable<Step> trade_request(Session& session, C::TradeRequest command) {
  world::World& world = *session.in_world()->world;
  if (!world.own.alive) {
    refuse(command.reply, TradeError{TradeError::Dead});
    co_return std::nullopt;
  }
  if (world.trade) {
    refuse(command.reply, TradeError{TradeError::TradePending});
    co_return std::nullopt;
  }
  const world::Player* player = world.player(command.player);
  if (!player) {
    refuse(command.reply, TradeError{TradeError::NoSuchPlayer});
    co_return std::nullopt;
  }
  world.trade_asked = player->name;
  RequestBody body = proto::msg::build_trade_request(command.player);
  co_return co_await write_then_answer(session, FrameKind::C3, std::move(body), std::move(command.reply));
}

asio::awaitable<Step> trade_answer(Session& session, C::TradeAnswer command) {
  world::World& world = *session.in_world()->world;
  // The question is used up whatever the answer.
  if (!std::exchange(world.trade_asker, std::nullopt)) {
    refuse(command.reply, TradeError{TradeError::NoTradeOpen});
    co_return std::nullopt;
  }
  session.publish_snapshot();
  RequestBody body = proto::msg::build_trade_answer(command.accept);
  co_return co_await write_then_answer(session, FrameKind::C1, std::move(body), std::move(command.reply));
}

asio::awaitable<Step> trade_zen(Session& session, C::TradeZen command) {
  auto& in_world = *session.in_world();
  world::World& world = *in_world.world;
  auto& slot = in_world.pending.pending_trade_zen;
  if (!world.trade) {
    refuse(command.reply, TradeError{TradeError::NoTradeOpen});
    co_return std::nullopt;
  }
  if (slot.armed()) {
    refuse(command.reply, TradeError{TradeError::TradePending});
    co_return std::nullopt;
  }
  const std::uint32_t offered = world.trade->our_zen;
  const std::uint32_t extra = command.amount > offered ? command.amount - offered : 0;
  if (extra > world.counters.zen) {
    refuse(command.reply, TradeError{TradeError::NotEnoughZen});
    co_return std::nullopt;
  }
  if (command.amount == offered) {
    command.reply.send(ReplyTo<void, TradeError>{});
    co_return std::nullopt;
  }
  slot.arm(command.amount, std::move(command.reply), session.timings());
  const RequestBody body = proto::msg::build_trade_zen(command.amount);
  if (auto written = co_await session.encode_c1(body); !written) co_return std::move(written.error());
  co_return std::nullopt;
}

asio::awaitable<Step> trade_ok(Session& session, C::TradeOk command) {
  world::World& world = *session.in_world()->world;
  if (!world.trade) {
    refuse(command.reply, TradeError{TradeError::NoTradeOpen});
    co_return std::nullopt;
  }
  world.trade->we_confirmed = command.confirm;
  session.publish_snapshot();
  RequestBody body = proto::msg::build_trade_ok(command.confirm ? 1 : 0);
  co_return co_await write_then_answer(session, FrameKind::C3, std::move(body), std::move(command.reply));
}

asio::awaitable<Step> trade_cancel(Session& session, C::TradeCancel command) {
  if (!session.in_world()->world->trade) {
    refuse(command.reply, TradeError{TradeError::NoTradeOpen});
    co_return std::nullopt;
  }
  RequestBody body = proto::msg::build_trade_cancel();
  co_return co_await write_then_answer(session, FrameKind::C3, std::move(body), std::move(command.reply));
}

bool is_trade_message(const ServerMessage& m) {
  return m.is<M::TradeAsked>() || m.is<M::TradeOpened>() || m.is<M::TradeItemAdded>() ||
         m.is<M::TradeItemRemoved>() || m.is<M::TradeZenAccepted>() || m.is<M::TradeZenOffered>() ||
         m.is<M::TradeOkState>() || m.is<M::TradeRefused>();
}

asio::awaitable<Step> on_trade_message(Session& session, const ServerMessage& message) {
  world::World& world = *session.in_world()->world;
  if (const auto* asked = message.get_if<M::TradeAsked>()) {
    world.trade_asker = asked->name;
    session.publish_snapshot();
    session.emit_event(ClientEvent::TradeAsked{asked->name});
  } else if (const auto* opened = message.get_if<M::TradeOpened>()) {
    world.trade.emplace(opened->name, opened->level);
    world.trade_asker.reset();
    world.trade_asked.reset();
    session.publish_snapshot();
    session.emit_event(ClientEvent::TradeOpened{opened->name});
  } else if (message.is<M::TradeItemAdded>() || message.is<M::TradeItemRemoved>() ||
             message.is<M::TradeZenOffered>()) {
    if (const auto we_had_confirmed = change_their_offer(world, message)) {
      co_return co_await their_offer_changed(session, *we_had_confirmed);
    }
  } else if (message.is<M::TradeZenAccepted>()) {
    on_zen_accepted(session);
  } else if (const auto* state = message.get_if<M::TradeOkState>()) {
    if (world.trade) {
      world.trade->they_confirmed = state->partner_ok;
      session.publish_snapshot();
    }
  } else if (const auto* refused = message.get_if<M::TradeRefused>()) {
    on_refused(session, *refused);
  }
  co_return std::nullopt;
}

}  // namespace party

asio::awaitable<Step> Session::close_trade(bool completed) {
  auto& in_world = *this->in_world();
  world::World& world = *in_world.world;
  if (!world.trade) co_return std::nullopt;
  world::Trade trade = std::move(*world.trade);
  world.trade.reset();
  // A completed trade brings the partner's zen; a broken one gives ours back.
  const std::uint32_t returned = completed ? trade.their_zen : trade.our_zen;
  world.counters.zen = party::saturated_sum(world.counters.zen, returned, party::CARRIED_ZEN_CAP);
  in_world.pending.pending_trade_zen.complete(std::unexpected(TradeError{TradeError::NoTradeOpen}));
  publish_snapshot();
  emit_event(ClientEvent::TradeClosed{std::move(trade.partner_name),
                                      completed ? ClientEvent::TRADE_COMPLETED : ClientEvent::TRADE_ENDED});
  co_return std::nullopt;
}

}  // namespace ovrid_client::client
