// The timed events: entering the Castle and the Square, asking about an event's entry, and the
// server's messages while the events run.
//
// Entry slots are bag slots, counted from 0 after the 12 equipment slots: the command checks the
// inventory item at bag slot + 12, and the request names that same item (its builder adds 12).

#include <array>
#include <optional>
#include <utility>

#include "session/messenger/messenger_steps.hpp"
#include "ovrid_client/data/event_tiers.hpp"

namespace ovrid_client::client::messenger {
namespace {
using proto::msg::ItemCode;

constexpr ItemCode CASTLE_CLOAK{13, 18};
constexpr ItemCode SQUARE_TICKET{14, 19};

// The item under the bag slot has this code; a bag slot past the inventory's numbering holds nothing.
bool holds(const world::World& world, std::uint8_t bag_slot, ItemCode code) {
  const unsigned slot = unsigned{bag_slot} + proto::msg::FIRST_BAG_SLOT;
  if (slot > 0xFF) return false;
  const auto* item = world::item_in(world.inventory, static_cast<std::uint8_t>(slot));
  return item && item->code() == code;
}

// The refusal codes 1 to 6 name the same reasons for both entries, the missing item first.
template <class Error, class Refusal>
ReplyTo<void, Error> entry_answer(std::uint8_t code, typename Refusal::Kind no_item) {
  const std::array<typename Refusal::Kind, 6> reasons{no_item,         Refusal::NotOpen, Refusal::TooHigh,
                                                      Refusal::TooLow, Refusal::Full,    Refusal::Outlaw};
  if (code == 0) return {};
  if (code <= reasons.size()) return std::unexpected(Error::refused(Refusal{reasons[code - 1]}));
  return std::unexpected(Error::refused(Refusal::other(code)));
}

void on_square_entry_result(Session& session, InWorld& in_world, std::uint8_t code) {
  world::World& world = *in_world.world;
  const std::optional<std::uint8_t> note = std::exchange(world.square_note, std::nullopt);
  if (code == 0 && data::reror_ovorez_of_map(world.own.map)) world.square_entry = note;
  in_world.pending.pending_square_entry.complete(square_entry_answer(code));
  session.publish_snapshot();
}

// An answer with event byte 0 says that the tier does not exist, whatever was asked; any other
// answer must echo the question's byte (the event number plus 1).
void on_event_entry_info(InWorld& in_world, const M::EventEntryInfo& info) {
  auto& slot = in_world.pending.pending_event_info;
  if (!slot.armed()) return;
  const auto [event, value] = info.answer;
  if (event == 0) {
    slot.complete(std::unexpected(EventInfoError{EventInfoError::NoSuchTier}));
  } else if (unsigned{event} == unsigned{*slot.key()} + 1) {
    slot.complete(value == 0 ? std::nullopt : std::optional<std::uint8_t>{value});
  }
}

}  // namespace

ReplyTo<void, CastleEntryError> castle_entry_answer(std::uint8_t code) {
  return entry_answer<CastleEntryError, CastleEntryRefusal>(code, CastleEntryRefusal::NoCloak);
}

ReplyTo<void, SquareEntryError> square_entry_answer(std::uint8_t code) {
  return entry_answer<SquareEntryError, SquareEntryRefusal>(code, SquareEntryRefusal::NoTicket);
}

asio::awaitable<Step> run(Session& session, C::EnterCastle command) {
  auto* in_world = session.in_world();
  const auto refused = [&](CastleEntryError error) { refuse(command.reply, std::move(error)); };
  if (!in_world) {
    refused(CastleEntryError::NotInWorld);
  } else if (!in_world->world->own.alive) {
    refused(CastleEntryError::Dead);
  } else if (in_world->pending.pending_castle_entry.armed()) {
    refused(CastleEntryError::EntryPending);
  } else if (!holds(*in_world->world, command.slot, CASTLE_CLOAK)) {
    refused(CastleEntryError::NoCloakInSlot);
  } else {
    RequestBody body = proto::msg::build_enter_castle(command.castle, command.slot);
    co_return co_await arm_then_write(session, in_world->pending.pending_castle_entry, command.castle,
                                      std::move(command.reply), proto::FrameKind::C1, std::move(body));
  }
  co_return std::nullopt;
}

asio::awaitable<Step> run(Session& session, C::EnterSquare command) {
  auto* in_world = session.in_world();
  const auto refused = [&](SquareEntryError error) { refuse(command.reply, std::move(error)); };
  if (!in_world) {
    refused(SquareEntryError::NotInWorld);
  } else if (!in_world->world->own.alive) {
    refused(SquareEntryError::Dead);
  } else if (in_world->pending.pending_square_entry.armed()) {
    refused(SquareEntryError::EntryPending);
  } else if (!holds(*in_world->world, command.slot, SQUARE_TICKET)) {
    refused(SquareEntryError::NoTicketInSlot);
  } else {
    // The note tells the answer which square it confirms.
    in_world->world->square_note = command.square;
    RequestBody body = proto::msg::build_enter_square(command.square, command.slot);
    co_return co_await arm_then_write(session, in_world->pending.pending_square_entry, NoKey{},
                                      std::move(command.reply), proto::FrameKind::C1, std::move(body));
  }
  co_return std::nullopt;
}

asio::awaitable<Step> run(Session& session, C::AskEventEntry command) {
  auto* in_world = session.in_world();
  if (!in_world) {
    refuse(command.reply, EventInfoError{EventInfoError::NotInWorld});
    co_return std::nullopt;
  }
  auto& slot = in_world->pending.pending_event_info;
  if (slot.armed()) {
    refuse(command.reply, EventInfoError{EventInfoError::QuestionPending});
    co_return std::nullopt;
  }
  RequestBody body = proto::msg::build_event_entry_question(command.event, command.second);
  co_return co_await arm_then_write(session, slot, command.event, std::move(command.reply), proto::FrameKind::C1,
                                    std::move(body));
}

void on(Session&, InWorld& in, const M::CastleEntryResult& result) {
  in.pending.pending_castle_entry.complete(castle_entry_answer(result.result));
}

void on(Session& session, InWorld& in, const M::SquareEntryResult& result) {
  on_square_entry_result(session, in, result.result);
}

void on(Session&, InWorld& in, const M::EventEntryInfo& info) { on_event_entry_info(in, info); }

void on(Session& session, InWorld&, const M::EventTimer& timer) {
  session.emit_event(ClientEvent::EventTimer{timer.kind, timer.raw});
}

void on(Session& session, InWorld&, const M::EventScore& score) { session.emit_event(ClientEvent::OwnEventScore{score}); }

void on(Session& session, InWorld&, const M::SquareState& state) {
  session.emit_event(ClientEvent::SquareState{state.state});
}

void on(Session& session, InWorld&, const M::EventRanking& ranking) {
  session.emit_event(ClientEvent::EventResult{ranking});
}

namespace {

// Kinds of a castle state record.
constexpr std::uint8_t CASTLE_STARTED = 0;
constexpr std::uint8_t CASTLE_ENDED = 2;
constexpr std::uint8_t CASTLE_GATE_OPENED = 3;
constexpr std::uint8_t CASTLE_RAW_KIND = 5;  // the only kind whose raw state byte tells more

// Whether the new record shows nothing the stored one does not.
bool same_castle_state(const M::CastleState& stored, const M::CastleState& next) {
  return stored.holder == next.holder && stored.quest_item == next.quest_item && stored.kind == next.kind &&
         (next.kind != CASTLE_RAW_KIND || stored.raw_state == next.raw_state) &&
         stored.remaining_secs == next.remaining_secs && stored.kills == next.kills;
}

}  // namespace

void on(Session& session, InWorld& in, const M::CastleState& state) {
  auto& castle = in.world->castle;
  switch (state.kind) {
    case CASTLE_STARTED:
      castle = state;
      session.publish_snapshot();
      session.emit_event(ClientEvent::EventStarted{});
      return;
    case CASTLE_ENDED:
      if (!castle) return;
      castle.reset();
      session.publish_snapshot();
      session.emit_event(ClientEvent::EventEnded{});
      return;
    case CASTLE_GATE_OPENED:
      session.emit_event(ClientEvent::GateOpened{});
      return;
    default:
      if (castle && same_castle_state(*castle, state)) return;
      castle = state;
      session.publish_snapshot();
      return;
  }
}

}  // namespace ovrid_client::client::messenger
