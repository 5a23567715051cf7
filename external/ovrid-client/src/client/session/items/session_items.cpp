// Items and NPC windows: the moves into and out of the mixing and trainer boxes.

#include <utility>

#include "ovrid_client/data/harmony.hpp"
#include "session/items/item_steps.hpp"

namespace ovrid_client::client {
namespace {

// Shared path for both boxes. In takes `from` as an inventory slot and `to` as a box slot, Out is
// the reverse, and any other direction moves within the box. The checks run in a fixed order, and
// the caller hears the first that fails.
asio::awaitable<Step> move_item_and_await(Session& session, bool trainer, std::uint8_t from, std::uint8_t to,
                                          BoxMove direction, ReplySender<void, MoveItemError> reply) {
  auto* in_world = session.in_world();
  if (in_world == nullptr) {
    refuse(reply, MoveItemError{MoveItemError::NotInWorld});
    co_return std::nullopt;
  }
  world::World& world = *in_world->world;
  const world::ItemList* box = nullptr;
  // Meaningful only once `box` is set. A closed window leaves this default, but the move is
  // refused before it is used.
  std::uint8_t place = PLACE_TRAINER;
  if (trainer) {
    if (world.windows.trainer_box) box = &*world.windows.trainer_box;
  } else if (world.windows.mix_box) {
    box = &world.windows.mix_box->items;
    place = mix_box_place(world.windows.mix_box->mix_kind);
  }

  const proto::msg::ItemRecord* item = nullptr;
  if (direction == BoxMove::In) {
    item = world::item_in(world.inventory, from);
  } else if (box != nullptr) {
    item = record_at(*box, from);
  }
  const auto refusal = [&]() -> std::optional<MoveItemError> {
    if (!world.own.alive) return MoveItemError::Dead;
    if (in_world->pending.pending_item_move.armed()) return MoveItemError::MovePending;
    if (box == nullptr) return MoveItemError::NoBoxOpen;
    if (item == nullptr) return MoveItemError::NothingInSlot;
    // The material rules apply only to items going in, so whatever lies in a box can be moved
    // about or taken out.
    if (direction != BoxMove::In) return std::nullopt;
    const bool accepted =
        trainer ? is_mix_material(*item) : !data::harmony_npc_refuses(world.windows.mix_box->mix_kind, *item);
    if (!accepted) return MoveItemError::Refused;
    return std::nullopt;
  }();
  if (refusal) {
    refuse(reply, *refusal);
    co_return std::nullopt;
  }

  // Starts as a move inside the box, then one end is replaced. Inventory slot 14 into trainer slot
  // 3 becomes {0, 14, 5, 3}.
  ItemMove move{place, from, place, to};
  if (direction == BoxMove::In) move.source_kind = PLACE_INVENTORY;
  if (direction == BoxMove::Out) move.target_kind = PLACE_INVENTORY;
  // A copy in this coroutine's own frame, so the reference handed on does not depend on the
  // world's lists.
  const proto::msg::ItemBytes bytes = item->raw;
  co_return co_await items::send_item_move(session, move, bytes, std::move(reply));
}

}  // namespace

namespace items {

asio::awaitable<Step> run(Session& session, C::PutInChaosMachine command) {
  // Not a coroutine itself: the fields are passed by value, so nothing refers to `command` once
  // this returns.
  return move_item_and_await(session, false, command.from, command.to, command.direction, std::move(command.reply));
}

asio::awaitable<Step> run(Session& session, C::PutInTrainer command) {
  return move_item_and_await(session, true, command.from, command.to, command.direction, std::move(command.reply));
}

// The caller must have checked that we are in the world and that no move is pending, as neither is
// tested here.
asio::awaitable<Step> send_item_move(Session& session, ItemMove move, const proto::msg::ItemBytes& item,
                                     ReplySender<void, MoveItemError> reply) {
  // The body is complete before the write is awaited, so `item` may point into a world list that
  // changes later.
  auto body = proto::msg::build_item_move(move.source_kind, move.source_slot, item, move.target_kind, move.target_slot);
  // Built from the same four bytes as the body, so the result handler can compare the answer with
  // the request.
  const auto key = item_move_key(move.source_kind, move.source_slot, move.target_kind, move.target_slot);
  co_return co_await arm_then_write(session, session.in_world()->pending.pending_item_move, key, std::move(reply),
                                    FrameKind::C3, std::move(body));
}

}  // namespace items
}  // namespace ovrid_client::client
