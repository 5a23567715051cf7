// Commands of the NPC windows: talking to NPCs, shops, the warehouse, mixing and the trainer.

#include <utility>

#include "session/items/item_steps.hpp"

namespace ovrid_client::client::items {
namespace {

// Slot bytes that RestorePets puts into its repair request: this one when slot_choice is set, the
// left-hand slot when it is not.
constexpr std::uint8_t RESTORE_SLOT_CHOSEN = 8;
constexpr std::uint8_t RESTORE_SLOT_DEFAULT = world::LEFT_HAND_SLOT;

// Refuses outside the world; the world and its slots otherwise.
template <class T>
SessionState::InWorld* world_or_refuse(Session& session, ReplySender<T, NpcError>& reply) {
  // A null result means the reply has already been answered with NotInWorld. The caller then just
  // ends its step with nullopt, which keeps the session running, and must not use the reply again.
  auto* in_world = session.in_world();
  if (in_world == nullptr) refuse(reply, NpcError{NpcErrorKind::NotInWorld});
  return in_world;
}

// Every NPC talk: the talk check, the window's list dropped, the slot armed, the talk request.
template <class Command, class Slot, class ClearList>
asio::awaitable<Step> talk(Session& session, Command command, Slot PendingReplies::*slot, ClearList clear_list) {
  // The slot pointer picks which pending reply this talk waits in, and so which message in
  // session_npc_messages.cpp answers it. The command comes in by value, so it lives in the
  // coroutine's frame across the write.
  auto* in_world = world_or_refuse(session, command.reply);
  if (in_world == nullptr) co_return std::nullopt;
  if (auto checked = check_npc_talk(*in_world, command.npc); !checked) {
    refuse(command.reply, checked.error());
    co_return std::nullopt;
  }
  // The list goes after the checks and before the request: a refused talk leaves an open window as
  // it was, while an accepted one can't show the old list as that of the new window. clear_list
  // returns true when the snapshot has to follow.
  if (clear_list(*in_world->world)) session.publish_snapshot();
  // The NPC is both the key of the armed slot and the content of the request. The reply moves into
  // the call, and the handler of the server's message completes it later.
  co_return co_await arm_then_write(session, in_world->pending.*slot, command.npc, std::move(command.reply),
                                    FrameKind::C3, proto::msg::build_npc_talk(command.npc));
}

// Drops a window's list; whether the snapshot shows that.
template <class List>
bool drop(std::optional<List>& list) {
  // Read before the reset, since afterwards the answer would be false in every case. A list that
  // was already absent gives false and spares a snapshot in which nothing changed.
  const bool was_open = list.has_value();
  list.reset();
  return was_open;
}

// The closing commands go out in every state and never fail.
template <class Command, class DropList>
asio::awaitable<Step> close_window(Session& session, Command command, proto::msg::RequestBody body,
                                   DropList drop_list) {
  // Outside the world there are no windows to drop, so the null test has to stand before
  // drop_list.
  if (auto* in_world = session.in_world(); in_world != nullptr && drop_list(in_world->world->windows)) {
    session.publish_snapshot();
  }
  // The reply reports success whatever the write gave. A write that ended the session still
  // reaches the caller through the returned step, so ended must not be discarded.
  Step ended = co_await write_request(session, FrameKind::C1, std::move(body));
  command.reply.send({});
  co_return ended;
}

// Shared by ChaosMix and RevivePet, which differ in the slot they arm and in the box that has to
// be open; each caller works out box_open from its own window. The first check that fails names
// the error: a dead character without an open box gets Dead, not NoShopOpen. Refusals fall through
// to the nullopt at the end.
template <class Command, class Slot>
asio::awaitable<Step> mix(Session& session, Command command, Slot PendingReplies::*slot, bool box_open) {
  auto* in_world = world_or_refuse(session, command.reply);
  if (in_world == nullptr) co_return std::nullopt;
  if (!in_world->world->own.alive) {
    refuse(command.reply, NpcError{NpcErrorKind::Dead});
  } else if (!box_open) {
    refuse(command.reply, NpcError{NpcErrorKind::NoShopOpen});
  } else if ((in_world->pending.*slot).armed()) {
    // MixResult is matched to a waiting command just by which slot is armed, so two mixes in one
    // slot could not be told apart.
    refuse(command.reply, NpcError{NpcErrorKind::RequestPending});
  } else {
    co_return co_await arm_then_write(session, in_world->pending.*slot, command.mix_kind, std::move(command.reply),
                                      FrameKind::C1, proto::msg::build_mix(command.mix_kind));
  }
  co_return std::nullopt;
}

}  // namespace

// Not a coroutine itself: it hands back the awaitable of talk, with the command moved into it.
// NpcItemList brings the new list and completes pending_shop.
asio::awaitable<Step> run(Session& session, C::OpenShop command) {
  return talk(session, std::move(command), &PendingReplies::pending_shop,
              [](world::World& world) {
                // The shop list is not part of the snapshot.
                world.windows.shop.reset();
                return false;
              });
}

// Has no list of its own to drop. Its answer can be a talk text, the guild master's question, or a
// window kind that no waiting chaos machine or trainer command claims.
asio::awaitable<Step> run(Session& session, C::TalkToNpc command) {
  return talk(session, std::move(command), &PendingReplies::pending_npc_talk, [](world::World&) { return false; });
}

// Drops the stored items together with the warehouse zen. The answer is the same NpcItemList that
// a shop gets, and its handler tests pending_warehouse before pending_shop.
asio::awaitable<Step> run(Session& session, C::OpenWarehouse command) {
  return talk(session, std::move(command), &PendingReplies::pending_warehouse,
              [](world::World& world) { return drop(world.windows.warehouse); });
}

// NpcAnswer with the chaos machine's window kind completes this and creates an empty mix box; the
// items come separately in MixBoxItemList.
asio::awaitable<Step> run(Session& session, C::OpenChaosMachine command) {
  return talk(session, std::move(command), &PendingReplies::pending_chaos_machine,
              [](world::World& world) { return drop(world.windows.mix_box); });
}

// Works like the chaos machine, with the trainer's window kind and a box of its own, so an open
// mix box stays untouched.
asio::awaitable<Step> run(Session& session, C::OpenTrainer command) {
  return talk(session, std::move(command), &PendingReplies::pending_trainer,
              [](world::World& world) { return drop(world.windows.trainer_box); });
}

// Shares mix_box with the chaos machine, so talking to a mixing NPC drops the machine's list too.
// NpcEventAnswer then creates the new box with the kind the server names.
asio::awaitable<Step> run(Session& session, C::TalkToMixingNpc command) {
  return talk(session, std::move(command), &PendingReplies::pending_mixing_npc,
              [](world::World& world) { return drop(world.windows.mix_box); });
}

// Needs the shop list of an earlier NpcItemList, because the slot is checked against it before
// anything is sent. The inventory changes later, when BuyResult brings the item.
asio::awaitable<Step> run(Session& session, C::Buy command) {
  auto* in_world = world_or_refuse(session, command.reply);
  if (in_world == nullptr) co_return std::nullopt;
  // A reference into the live windows, not a copy; it is read just before the write and must not
  // be used after the co_await.
  const auto& shop = in_world->world->windows.shop;
  PendingReplies& pending = in_world->pending;
  if (!shop) {
    refuse(command.reply, NpcError{NpcErrorKind::NoShopOpen});
  } else if (pending.pending_shop.armed() || pending.pending_buy.armed()) {
    // While pending_shop is armed another list is on its way, so a slot number of the present one
    // can't be relied on.
    refuse(command.reply, NpcError{NpcErrorKind::RequestPending});
  } else if (record_at(*shop, command.shop_slot) == nullptr) {
    refuse(command.reply, NpcError{NpcErrorKind::NothingInShopSlot});
  } else {
    co_return co_await arm_then_write(session, pending.pending_buy, command.shop_slot, std::move(command.reply),
                                      FrameKind::C3, proto::msg::build_buy(command.shop_slot));
  }
  co_return std::nullopt;
}

// The armed key is the inventory slot. SellResult carries the new zen but no slot, so its handler
// needs this key to know which item to erase.
asio::awaitable<Step> run(Session& session, C::Sell command) {
  auto* in_world = world_or_refuse(session, command.reply);
  if (in_world == nullptr) co_return std::nullopt;
  const world::World& world = *in_world->world;
  PendingReplies& pending = in_world->pending;
  if (!world.windows.shop) {
    refuse(command.reply, NpcError{NpcErrorKind::NoShopOpen});
  } else if (pending.pending_sell.armed() || pending.pending_shop.armed() || pending.pending_buy.armed()) {
    // A buy under way can still put an item into the inventory, so a sale waits for it as well as
    // for an earlier sale.
    refuse(command.reply, NpcError{NpcErrorKind::RequestPending});
  } else if (world::item_in(world.inventory, command.slot) == nullptr) {
    refuse(command.reply, NpcError{NpcErrorKind::NothingInShopSlot});
  } else {
    co_return co_await arm_then_write(session, pending.pending_sell, command.slot, std::move(command.reply),
                                      FrameKind::C3, proto::msg::build_sell(command.slot));
  }
  co_return std::nullopt;
}

asio::awaitable<Step> run(Session& session, C::Repair command) {
  auto* in_world = world_or_refuse(session, command.reply);
  if (in_world == nullptr) co_return std::nullopt;
  const world::World& world = *in_world->world;
  PendingReplies& pending = in_world->pending;
  if (!world.own.alive) {
    refuse(command.reply, NpcError{NpcErrorKind::Dead});
  } else if (!command.self_repair && !world.windows.shop) {
    refuse(command.reply, NpcError{NpcErrorKind::NoShopOpen});
  } else if (pending.pending_repair.armed()) {
    refuse(command.reply, NpcError{NpcErrorKind::RequestPending});
  } else if (command.slot && world::item_in(world.inventory, *command.slot) == nullptr) {
    refuse(command.reply, NpcError{NpcErrorKind::NothingInShopSlot});
  } else {
    // The presence flag is part of the key so that slot 0 and no slot stay apart: slot 0 goes in
    // as the pair 1 and 0, no slot as 0 and 0.
    const std::uint16_t key = byte_pair_key(command.slot.has_value(), command.slot.value_or(0));
    co_return co_await arm_then_write(session, pending.pending_repair, key, std::move(command.reply), FrameKind::C3,
                                      proto::msg::build_repair(command.slot, command.self_repair));
  }
  co_return std::nullopt;
}

// Arms no slot, so success means that the request went out, not that the zen moved. The amounts
// held here stay as they are until WarehouseZenResult sets both sides.
asio::awaitable<Step> run(Session& session, C::WarehouseZen command) {
  auto* in_world = world_or_refuse(session, command.reply);
  if (in_world == nullptr) co_return std::nullopt;
  const world::World& world = *in_world->world;
  if (!world.windows.warehouse) {
    refuse(command.reply, NpcError{NpcErrorKind::NoShopOpen});
    co_return std::nullopt;
  }
  const std::uint32_t carried = world.counters.zen;
  const std::uint32_t stored = world.windows.warehouse->zen;
  // The side that gives goes before the side that receives. With 2000 carried and 100 stored, a
  // deposit of 500 is checked as (500, 2000, 100) and a withdrawal of 500 as (500, 100, 2000).
  const bool refused = command.deposit ? warehouse_zen_refused(command.amount, carried, stored)
                                       : warehouse_zen_refused(command.amount, stored, carried);
  if (refused) {
    refuse(command.reply, NpcError{NpcErrorKind::Refused});
    co_return std::nullopt;
  }
  // Success only once the request is out: a move that never left is no success.
  Step ended = co_await write_request(session, FrameKind::C1, proto::msg::build_warehouse_zen(command.deposit, command.amount));
  // A set step means that the write ended the session. The reply gets NoAnswer, and the step is
  // still returned so that the caller sees the end.
  if (ended) {
    refuse(command.reply, NpcError{NpcErrorKind::NoAnswer});
  } else {
    command.reply.send({});
  }
  co_return ended;
}

// Outside the world open is simply false; mix tests for the world first and answers NotInWorld
// before it looks at the flag.
asio::awaitable<Step> run(Session& session, C::ChaosMix command) {
  const auto* in_world = session.in_world();
  const bool open = in_world != nullptr && in_world->world->windows.mix_box.has_value();
  return mix(session, std::move(command), &PendingReplies::pending_mix, open);
}

// Arming pending_pet_revive rather than pending_mix is what makes the MixResult handler read the
// result as a revival and put the item into the trainer's box.
asio::awaitable<Step> run(Session& session, C::RevivePet command) {
  const auto* in_world = session.in_world();
  const bool open = in_world != nullptr && in_world->world->windows.trainer_box.has_value();
  return mix(session, std::move(command), &PendingReplies::pending_pet_revive, open);
}

asio::awaitable<Step> run(Session& session, C::RestorePets command) {
  auto* in_world = world_or_refuse(session, command.reply);
  if (in_world == nullptr) co_return std::nullopt;
  if (!in_world->world->windows.trainer_box) {
    refuse(command.reply, NpcError{NpcErrorKind::NoShopOpen});
    co_return std::nullopt;
  }
  const std::uint8_t slot = command.slot_choice ? RESTORE_SLOT_CHOSEN : RESTORE_SLOT_DEFAULT;
  // Goes out as a repair request, like Repair, but arms no slot: the reply is tied to the write,
  // and a RepairResult is not matched to it.
  co_return co_await write_then_answer(session, FrameKind::C3, proto::msg::build_repair(slot, 0), std::move(command.reply));
}

// Drops just the shop list; an open warehouse, mix box or trainer box has its own closing command.
asio::awaitable<Step> run(Session& session, C::CloseNpc command) {
  return close_window(session, std::move(command), proto::msg::build_close_npc(), [](world::ItemWindows& windows) {
    windows.shop.reset();
    return false;
  });
}

asio::awaitable<Step> run(Session& session, C::CloseWarehouse command) {
  return close_window(session, std::move(command), proto::msg::build_close_warehouse(),
                      [](world::ItemWindows& windows) { return drop(windows.warehouse); });
}

// Drops the mix box whichever NPC opened it, since TalkToMixingNpc fills the same one.
asio::awaitable<Step> run(Session& session, C::CloseChaosMachine command) {
  return close_window(session, std::move(command), proto::msg::build_close_chaos_machine(),
                      [](world::ItemWindows& windows) { return drop(windows.mix_box); });
}

// Sends the same request as CloseNpc; the two differ in the list they drop and in whether the
// snapshot shows it.
asio::awaitable<Step> run(Session& session, C::CloseTrainer command) {
  return close_window(session, std::move(command), proto::msg::build_close_npc(),
                      [](world::ItemWindows& windows) { return drop(windows.trainer_box); });
}

}  // namespace ovrid_client::client::items
