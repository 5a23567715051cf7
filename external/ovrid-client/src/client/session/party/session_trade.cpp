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

// Adds in 64 bits so the sum cannot wrap: 2,000,000,000 and 300,000,000 under a cap of
// 2,120,000,000 give the cap. The cap must itself fit in 32 bits, or the cast would cut it.
[[nodiscard]] std::uint32_t saturated_sum(std::uint32_t a, std::uint32_t b, std::uint64_t cap) {
  return static_cast<std::uint32_t>(std::min<std::uint64_t>(std::uint64_t{a} + b, cap));
}

// A change of the partner's offer withdraws both acceptances. Gives whether ours had been given,
// none when no trade is open.
template <class Change>
std::optional<bool> change_their_offer(world::World& world, Change change) {
  if (!world.trade) return std::nullopt;
  world::Trade& trade = *world.trade;
  // Read before the reset below; afterwards the caller could no longer tell whether the server
  // holds an acceptance of ours.
  const bool we_had_confirmed = trade.we_confirmed;
  change(trade);
  trade.we_confirmed = trade.they_confirmed = false;
  return we_had_confirmed;
}

// When our acceptance was given, the server is told that it is withdrawn, so that it does not
// hold us to a deal we have not seen.
asio::awaitable<Step> their_offer_changed(Session& session, std::optional<bool> we_had_confirmed) {
  // None means no trade and nothing to do; false publishes the changed offer only; true also sends
  // the withdrawal.
  if (!we_had_confirmed) co_return std::nullopt;
  session.publish_snapshot();
  if (!*we_had_confirmed) co_return std::nullopt;
  auto body = proto::msg::build_trade_ok(0);
  if (Step end = co_await write_request(session, proto::FrameKind::C3, std::move(body))) co_return end;
  co_return std::nullopt;
}

}  // namespace

// Applies the amount kept as the slot's key when the request was sent. Without an open trade or a
// waiting request no zen moves.
void on(Session& session, InWorld& in_world, const M::TradeZenAccepted&) {
  world::World& world = *in_world.world;
  auto& slot = in_world.pending.pending_trade_zen;
  if (world.trade && slot.armed()) {
    const std::uint32_t amount = *slot.key();
    // Our offer is already taken out of the carried zen, so it is put back before the new amount
    // is taken. Carrying 1000 with 200 offered, a new offer of 500 gives 1200, then 700 carried.
    const std::uint32_t before = saturated_sum(world.counters.zen, world.trade->our_zen,
                                               std::numeric_limits<std::uint32_t>::max());
    // Held at zero, because an unsigned difference would wrap to a huge amount.
    world.counters.zen = before > amount ? before - amount : 0;
    world.trade->our_zen = amount;
    // Our own changed offer also withdraws both acceptances, as a change of the partner's does.
    world.trade->we_confirmed = world.trade->they_confirmed = false;
    slot.complete(ReplyTo<void, TradeError>{});
  }
  session.publish_snapshot();
}

// A name in the message wins; without one the player we asked is meant.
void on(Session& session, InWorld& in, const M::TradeRefused& refused) {
  world::World& world = *in.world;
  std::optional<std::string> name = refused.name;
  if (name) {
    // Forgets our question only when the refusal comes from the player we asked; a question to
    // someone else stays open.
    if (world.trade_asked == name) world.trade_asked.reset();
  } else {
    name = std::exchange(world.trade_asked, std::nullopt);
  }
  if (name) session.emit_event(ClientEvent::TradeClosed{std::move(*name), ClientEvent::TRADE_REFUSED});
}

asio::awaitable<Step> run(Session& session, InWorld&, C::TradeRequest command) {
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
  // Kept so that a TradeRefused without a name can still be tied to this player. TradeOpened
  // clears it.
  world.trade_asked = player->name;
  RequestBody body = proto::msg::build_trade_request(command.player);
  co_return co_await write_then_answer(session, FrameKind::C3, std::move(body), std::move(command.reply));
}

asio::awaitable<Step> run(Session& session, InWorld&, C::TradeAnswer command) {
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

// The amount is the whole new offer, not an addition to the old one. Neither the carried zen nor
// the offer changes until TradeZenAccepted arrives.
asio::awaitable<Step> run(Session& session, InWorld&, C::TradeZen command) {
  auto& in_world = *session.in_world();
  world::World& world = *in_world.world;
  auto& slot = in_world.pending.pending_trade_zen;
  if (!world.trade) {
    refuse(command.reply, TradeError{TradeError::NoTradeOpen});
    co_return std::nullopt;
  }
  // The slot holds a single amount, and the server's acceptance is matched to it, so a second
  // change must wait.
  if (slot.armed()) {
    refuse(command.reply, TradeError{TradeError::TradePending});
    co_return std::nullopt;
  }
  const std::uint32_t offered = world.trade->our_zen;
  // Only the increase must be covered by the carried zen. Raising 500 to 800 needs 300 more;
  // lowering it needs 0, where a plain subtraction would wrap.
  const std::uint32_t extra = command.amount > offered ? command.amount - offered : 0;
  if (extra > world.counters.zen) {
    refuse(command.reply, TradeError{TradeError::NotEnoughZen});
    co_return std::nullopt;
  }
  // An unchanged offer succeeds without a request, so the acceptances already given stay.
  if (command.amount == offered) {
    command.reply.send(ReplyTo<void, TradeError>{});
    co_return std::nullopt;
  }
  RequestBody body = proto::msg::build_trade_zen(command.amount);
  co_return co_await arm_then_write(session, slot, command.amount, std::move(command.reply), FrameKind::C1,
                                    std::move(body));
}

asio::awaitable<Step> run(Session& session, InWorld&, C::TradeOk command) {
  world::World& world = *session.in_world()->world;
  if (!world.trade) {
    refuse(command.reply, TradeError{TradeError::NoTradeOpen});
    co_return std::nullopt;
  }
  // Recorded before the write, because a later change of the partner's offer looks at this flag to
  // decide whether to send a withdrawal.
  world.trade->we_confirmed = command.confirm;
  session.publish_snapshot();
  RequestBody body = proto::msg::build_trade_ok(command.confirm ? 1 : 0);
  co_return co_await write_then_answer(session, FrameKind::C3, std::move(body), std::move(command.reply));
}

// The trade stays open here; it is the TradeResult message that closes it and gives our zen back.
asio::awaitable<Step> run(Session& session, InWorld&, C::TradeCancel command) {
  if (!session.in_world()->world->trade) {
    refuse(command.reply, TradeError{TradeError::NoTradeOpen});
    co_return std::nullopt;
  }
  RequestBody body = proto::msg::build_trade_cancel();
  co_return co_await write_then_answer(session, FrameKind::C3, std::move(body), std::move(command.reply));
}

void on(Session& session, InWorld& in, const M::TradeAsked& asked) {
  in.world->trade_asker = asked.name;
  session.publish_snapshot();
  session.emit_event(ClientEvent::TradeAsked{asked.name});
}

void on(Session& session, InWorld& in, const M::TradeOpened& opened) {
  world::World& world = *in.world;
  // Starts from a fresh trade, and the open questions in both directions are settled by it.
  world.trade.emplace(opened.name, opened.level);
  world.trade_asker.reset();
  world.trade_asked.reset();
  session.publish_snapshot();
  session.emit_event(ClientEvent::TradeOpened{opened.name});
}

asio::awaitable<Step> on(Session& session, InWorld& in, const M::TradeItemAdded& added) {
  // The change is applied right here, before the coroutine is made, so the lambda's references are
  // used only while they are valid. The coroutine gets just the result, by value.
  const auto changed = change_their_offer(*in.world, [&](world::Trade& trade) { trade.put_their_item(added.item.slot, added.item); });
  return their_offer_changed(session, changed);
}

asio::awaitable<Step> on(Session& session, InWorld& in, const M::TradeItemRemoved& removed) {
  const auto changed = change_their_offer(*in.world, [&](world::Trade& trade) { trade.take_their_item(removed.slot); });
  return their_offer_changed(session, changed);
}

asio::awaitable<Step> on(Session& session, InWorld& in, const M::TradeZenOffered& zen) {
  // Only noted as an offer; it is added to our carried zen when TradeResult reports completion.
  const auto changed = change_their_offer(*in.world, [&](world::Trade& trade) { trade.their_zen = zen.zen; });
  return their_offer_changed(session, changed);
}

void on(Session& session, InWorld& in, const M::TradeOkState& state) {
  if (in.world->trade) {
    in.world->trade->they_confirmed = state.partner_ok;
    session.publish_snapshot();
  }
}

}  // namespace party

void party::on(Session& session, InWorld& in_world, const M::TradeResult& result) {
  const bool completed = result.completed;
  world::World& world = *in_world.world;
  if (!world.trade) return;
  // Moved out before the reset, since the zen amounts and the partner's name are still needed
  // below.
  world::Trade trade = std::move(*world.trade);
  world.trade.reset();
  // A completed trade brings the partner's zen; a broken one gives ours back.
  const std::uint32_t returned = completed ? trade.their_zen : trade.our_zen;
  // Our offer left the carried zen when it was accepted, so completion subtracts nothing more.
  // Carrying 700 after offering 500, with 300 from the partner, we end at 1000; a broken trade
  // gives 1200.
  world.counters.zen = party::saturated_sum(world.counters.zen, returned, party::CARRIED_ZEN_CAP);
  // A zen change still waiting has no trade left to apply to, so its reply ends with NoTradeOpen.
  in_world.pending.pending_trade_zen.complete(std::unexpected(TradeError{TradeError::NoTradeOpen}));
  session.publish_snapshot();
  session.emit_event(ClientEvent::TradeClosed{std::move(trade.partner_name),
                                      completed ? ClientEvent::TRADE_COMPLETED : ClientEvent::TRADE_ENDED});
}

}  // namespace ovrid_client::client
