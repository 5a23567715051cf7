#pragma once
// The waiting places of commands whose answer comes later: a slot holds the command's reply
// sender, a deadline and, in most slots, the key of the answer it waits for. The world state owns
// a fixed set of them; only the session loop touches them.

#include <chrono>
#include <cstdint>
#include <optional>
#include <utility>
#include <variant>

#include "ovrid_client/client/command.hpp"
#include "ovrid_client/client/timings.hpp"

namespace ovrid_client::client {

// How long a slot waits: 2 s, 3 s or 5 s with the default timings.
enum class ReplyWait : std::uint8_t { Short, Medium, Long };

[[nodiscard]] constexpr Timings::Duration wait_of(ReplyWait wait, const Timings& timings) {
  switch (wait) {
    case ReplyWait::Short: return timings.reply_short;
    case ReplyWait::Medium: return timings.reply_medium;
    case ReplyWait::Long: return timings.reply_long;
  }
  return timings.reply_short;
}

// Slots without a key use NoKey.
using NoKey = std::monostate;

template <class T, class E, ReplyWait W, class Key = NoKey>
class PendingReply {
 public:
  using Clock = std::chrono::steady_clock;
  using Success = T;
  using Error = E;
  using KeyType = Key;
  static constexpr ReplyWait wait = W;

  // The slot is empty exactly when it has no deadline.
  [[nodiscard]] bool armed() const { return deadline_.has_value(); }
  [[nodiscard]] std::optional<Clock::time_point> deadline() const { return deadline_; }
  [[nodiscard]] const Key* key() const { return armed() ? &key_ : nullptr; }

  // Arms the slot until now + its wait. A sender still parked is closed unanswered.
  void arm(Key key, ReplySender<T, E> reply, const Timings& timings, Clock::time_point now = Clock::now()) {
    deadline_ = now + wait_of(W, timings);
    key_ = std::move(key);
    reply_ = std::move(reply);
  }

  // Empties the slot and answers the parked sender, if any. Reply values owning a list are
  // dropped with the call when nobody waits.
  void complete(ReplyTo<T, E> value) {
    ReplySender<T, E> reply = take();
    reply.send(std::move(value));
  }

  // Keyed completion: only when armed with `key`; otherwise the slot stays and the value is dropped.
  bool complete_if(const Key& key, ReplyTo<T, E> value) {
    if (!armed() || !(key_ == key)) return false;
    complete(std::move(value));
    return true;
  }

  // Answers with `answer` when the deadline is at or before `now`.
  bool expire(Clock::time_point now, E answer) {
    if (!armed() || *deadline_ > now) return false;
    complete(std::unexpected(std::move(answer)));
    return true;
  }

  // Empties the slot; the parked sender, if any, goes to the caller.
  [[nodiscard]] ReplySender<T, E> take() {
    deadline_.reset();
    key_ = Key{};
    return std::exchange(reply_, ReplySender<T, E>{});
  }

 private:
  std::optional<Clock::time_point> deadline_;
  Key key_{};
  ReplySender<T, E> reply_;
};

// The slot for the replies of `Command`.
template <class Command, ReplyWait W, class Key = NoKey>
using SlotFor = PendingReply<typename Command::Success, typename Command::Error, W, Key>;

// Every slot of the world state. Keys: bytes, two bytes packed low first, 16-bit ids, 32-bit
// numbers; the item move packs source kind, source slot, target kind and target slot from the
// low byte up.
struct PendingReplies {
  using C = ClientCommand;
  using Clock = std::chrono::steady_clock;

  SlotFor<C::AddPoint, ReplyWait::Short, proto::msg::Stat> pending_add_point;
  SlotFor<C::PickUp, ReplyWait::Short, std::uint16_t> pending_pick_up;
  SlotFor<C::UseItem, ReplyWait::Short, std::uint8_t> pending_use_item;
  SlotFor<C::UseItemOn, ReplyWait::Short, std::uint16_t> pending_use_item_on;
  SlotFor<C::OpenShop, ReplyWait::Short, std::uint16_t> pending_shop;
  SlotFor<C::TalkToNpc, ReplyWait::Short, std::uint16_t> pending_npc_talk;
  SlotFor<C::EnterCastle, ReplyWait::Medium, std::uint8_t> pending_castle_entry;
  SlotFor<C::EnterSquare, ReplyWait::Medium> pending_square_entry;
  SlotFor<C::AskEventEntry, ReplyWait::Medium, std::uint8_t> pending_event_info;
  SlotFor<C::Buy, ReplyWait::Short, std::uint8_t> pending_buy;
  SlotFor<C::OpenWarehouse, ReplyWait::Short, std::uint16_t> pending_warehouse;
  SlotFor<C::MoveGate, ReplyWait::Medium, std::uint8_t> pending_gate_move;
  // Shared by the six item moves, whose replies have one type.
  SlotFor<C::MoveInInventory, ReplyWait::Short, std::uint32_t> pending_item_move;
  SlotFor<C::OpenChaosMachine, ReplyWait::Short, std::uint16_t> pending_chaos_machine;
  SlotFor<C::TalkToMixingNpc, ReplyWait::Short, std::uint16_t> pending_mixing_npc;
  SlotFor<C::ChaosMix, ReplyWait::Medium, std::uint8_t> pending_mix;
  SlotFor<C::OpenTrainer, ReplyWait::Short, std::uint16_t> pending_trainer;
  SlotFor<C::RevivePet, ReplyWait::Medium, std::uint8_t> pending_pet_revive;
  SlotFor<C::Sell, ReplyWait::Short, std::uint8_t> pending_sell;
  SlotFor<C::Repair, ReplyWait::Short, std::uint16_t> pending_repair;
  SlotFor<C::TradeZen, ReplyWait::Short, std::uint32_t> pending_trade_zen;
  SlotFor<C::SendLetter, ReplyWait::Medium, std::uint32_t> pending_letter_send;
  SlotFor<C::ReadLetter, ReplyWait::Medium, std::uint16_t> pending_letter_read;
  SlotFor<C::DeleteLetter, ReplyWait::Medium, std::uint16_t> pending_letter_delete;
  SlotFor<C::GuildMasterAnswer, ReplyWait::Medium> pending_guild_master;
  SlotFor<C::CreateGuild, ReplyWait::Medium> pending_guild_create;
  SlotFor<C::Teleport, ReplyWait::Long> pending_teleport;

  static constexpr std::size_t slot_count = 27;

  // Calls `visit(slot, time_out_answer)` for every slot, in field order.
  template <class Visit>
  void for_each_slot(Visit&& visit);

  // Answers every slot whose deadline is at or before `now` with its time-out answer.
  void expire(Clock::time_point now);
  // The earliest deadline of the armed slots; none when all are empty.
  [[nodiscard]] std::optional<Clock::time_point> next_deadline();
  // The seven slots of the NPC windows, which every NPC talk tests together.
  [[nodiscard]] bool npc_window_busy() const;
};

template <class Visit>
void PendingReplies::for_each_slot(Visit&& visit) {
  visit(pending_add_point, AddPointError{AddPointErrorKind::NotConfirmed});
  visit(pending_pick_up, PickUpError{PickUpErrorKind::NoAnswer});
  visit(pending_use_item, UseItemError{UseItemErrorKind::NoAnswer});
  visit(pending_use_item_on, UseItemError{UseItemErrorKind::NoAnswer});
  visit(pending_shop, NpcError{NpcErrorKind::NoAnswer});
  visit(pending_npc_talk, NpcError{NpcErrorKind::NoAnswer});
  visit(pending_castle_entry, CastleEntryError{CastleEntryErrorKind::NoAnswer});
  visit(pending_square_entry, SquareEntryError{SquareEntryErrorKind::NoAnswer});
  visit(pending_event_info, EventInfoError{EventInfoErrorKind::NoAnswer});
  visit(pending_buy, NpcError{NpcErrorKind::NoAnswer});
  visit(pending_warehouse, NpcError{NpcErrorKind::NoAnswer});
  visit(pending_gate_move, MoveGateError{MoveGateErrorKind::NotMoved});
  visit(pending_item_move, MoveItemError{MoveItemErrorKind::NoAnswer});
  visit(pending_chaos_machine, NpcError{NpcErrorKind::NoAnswer});
  visit(pending_mixing_npc, NpcError{NpcErrorKind::NoAnswer});
  visit(pending_mix, NpcError{NpcErrorKind::NoAnswer});
  visit(pending_trainer, NpcError{NpcErrorKind::NoAnswer});
  visit(pending_pet_revive, NpcError{NpcErrorKind::NoAnswer});
  visit(pending_sell, NpcError{NpcErrorKind::NoAnswer});
  visit(pending_repair, NpcError{NpcErrorKind::NoAnswer});
  visit(pending_trade_zen, TradeError{TradeErrorKind::NoAnswer});
  visit(pending_letter_send, FriendError{FriendErrorKind::NoAnswer});
  visit(pending_letter_read, FriendError{FriendErrorKind::NoAnswer});
  visit(pending_letter_delete, FriendError{FriendErrorKind::NoAnswer});
  visit(pending_guild_master, GuildError{GuildErrorKind::NoAnswer});
  visit(pending_guild_create, GuildError{GuildErrorKind::NoAnswer});
  visit(pending_teleport, TeleportError{TeleportErrorKind::NotLanded});
}

}  // namespace ovrid_client::client
