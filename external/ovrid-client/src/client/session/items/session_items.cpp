// Items and NPC windows: the routing of their commands and messages, and the moves into and out
// of the mixing and trainer boxes.

#include <type_traits>
#include <utility>
#include <variant>

#include "session/items/item_steps.hpp"
#include "ovrid_client/data/harmony.hpp"

namespace ovrid_client::client {
namespace {

using items::C;
using items::M;

template <class Command>
concept ItemCommand = requires(Session& session, Command command) { items::run(session, std::move(command)); };

template <class Message>
concept ItemMessage = requires(Session& session, const Message& message) { items::on(session, message); };

}  // namespace

asio::awaitable<Step> Session::handle_item_command(ClientCommand command) {
  if (auto* put = command.get_if<C::PutInChaosMachine>()) {
    co_return co_await move_item_and_await(false, put->from, put->to, put->direction, std::move(put->reply));
  }
  if (auto* put = command.get_if<C::PutInTrainer>()) {
    co_return co_await move_item_and_await(true, put->from, put->to, put->direction, std::move(put->reply));
  }
  auto step = std::visit(
      [this](auto& variant) -> asio::awaitable<Step> {
        using Command = std::remove_cvref_t<decltype(variant)>;
        if constexpr (ItemCommand<Command>) {
          return items::run(*this, std::move(variant));
        } else {
          // Routed here by mistake: answered as no session could serve it.
          refuse_without_session(ClientCommand{std::move(variant)});
          return []() -> asio::awaitable<Step> { co_return std::nullopt; }();
        }
      },
      command.value);
  co_return co_await std::move(step);
}

asio::awaitable<Step> Session::handle_item_message(const proto::msg::ServerMessage& message) {
  if (const auto* picked = message.get_if<M::PickUpResult>()) {
    apply_pick_up_result(*picked);
  } else if (const auto* removed = message.get_if<M::ItemRemoved>()) {
    apply_item_removed(removed->slot);
  } else if (const auto* moved = message.get_if<M::ItemMoveResult>()) {
    apply_item_move_result(*moved);
  } else {
    std::visit(
        [this](const auto& variant) {
          if constexpr (ItemMessage<std::remove_cvref_t<decltype(variant)>>) items::on(*this, variant);
        },
        message.value);
  }
  co_return std::nullopt;
}

asio::awaitable<Step> Session::move_item_and_await(bool trainer, std::uint8_t from, std::uint8_t to,
                                                   std::uint8_t direction, ReplySender<void, MoveItemError> reply) {
  auto* in_world = this->in_world();
  if (in_world == nullptr) {
    refuse(reply, MoveItemError{MoveItemError::NotInWorld});
    co_return std::nullopt;
  }
  world::World& world = *in_world->world;
  const world::ItemList* box = nullptr;
  std::uint8_t place = PLACE_TRAINER;
  if (trainer) {
    if (world.windows.trainer_box) box = &*world.windows.trainer_box;
  } else if (world.windows.mix_box) {
    box = &world.windows.mix_box->items;
    place = mix_box_place(world.windows.mix_box->mix_kind);
  }

  const proto::msg::ItemRecord* item = nullptr;
  if (direction == BOX_IN) {
    item = world::item_in(world.inventory, from);
  } else if (box != nullptr) {
    item = record_at(*box, from);
  }
  const auto refusal = [&]() -> std::optional<MoveItemError> {
    if (!world.own.alive) return MoveItemError::Dead;
    if (in_world->pending.pending_item_move.armed()) return MoveItemError::MovePending;
    if (box == nullptr) return MoveItemError::NoBoxOpen;
    if (item == nullptr) return MoveItemError::NothingInSlot;
    if (direction != BOX_IN) return std::nullopt;
    const bool accepted =
        trainer ? is_mix_material(*item) : !data::harmony_npc_refuses(world.windows.mix_box->mix_kind, *item);
    if (!accepted) return MoveItemError::Refused;
    return std::nullopt;
  }();
  if (refusal) {
    refuse(reply, *refusal);
    co_return std::nullopt;
  }

  ItemMove move{place, from, place, to};
  if (direction == BOX_IN) move.source_kind = PLACE_INVENTORY;
  if (direction == BOX_OUT) move.target_kind = PLACE_INVENTORY;
  const proto::msg::ItemBytes bytes = item->raw;
  co_return co_await items::send_item_move(*this, move, bytes, std::move(reply));
}

namespace items {

asio::awaitable<Step> send_item_move(Session& session, ItemMove move, const proto::msg::ItemBytes& item,
                                     ReplySender<void, MoveItemError> reply) {
  auto body = proto::msg::build_item_move(move.source_kind, move.source_slot, item, move.target_kind, move.target_slot);
  session.in_world()->pending.pending_item_move.arm(
      item_move_key(move.source_kind, move.source_slot, move.target_kind, move.target_slot), std::move(reply),
      session.timings());
  co_return co_await write_request(session, FrameKind::C3, std::move(body));
}

}  // namespace items
}  // namespace ovrid_client::client
