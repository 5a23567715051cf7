// Commands that move items between the inventory, the warehouse and the trade, use items and spend
// stat points. None changes the world itself: the server's answer does.

#include <optional>
#include <utility>

#include "session/items/item_steps.hpp"

namespace ovrid_client::client::items {
namespace {

// Items of this level or more stay out of trades.
constexpr std::uint8_t MAX_TRADE_LEVEL = 10;

// The checks every item move starts with, after the world: alive, and no other move on its way.
std::optional<MoveItemError> move_blocked(const SessionState::InWorld& in_world) {
  if (!in_world.world->own.alive) return MoveItemError::Dead;
  if (in_world.pending.pending_item_move.armed()) return MoveItemError::MovePending;
  return std::nullopt;
}

// On null the command's reply has already been refused, so the caller must return without touching
// it again.
template <class Command>
SessionState::InWorld* world_or_refuse(Session& session, Command& command) {
  auto* in_world = session.in_world();
  using Error = typename Command::Error;
  if (in_world == nullptr) refuse(command.reply, Error{Error::Kind::NotInWorld});
  return in_world;
}

// Either kind of use blocks both. A removal message for slot 0xFF names no item and refuses
// whichever use is armed, so two uses in flight could not be told apart.
bool use_pending(const PendingReplies& pending) {
  return pending.pending_use_item.armed() || pending.pending_use_item_on.armed();
}

}  // namespace

// Sends a move within the inventory and leaves the inventory as it is. The move result handler
// later shifts the record, using the places packed into the pending key.
asio::awaitable<Step> run(Session& session, C::MoveInInventory command) {
  auto* in_world = world_or_refuse(session, command);
  if (in_world == nullptr) co_return std::nullopt;
  const world::Inventory& inventory = in_world->world->inventory;
  // The lookup comes before the checks, so `item` may be null until the refusal below has been
  // ruled out.
  const proto::msg::ItemRecord* item = world::item_in(inventory, command.from);
  const auto refusal = [&]() -> std::optional<MoveItemError> {
    // The shared checks come first, so a dead character gets Dead even when the source slot is
    // empty as well.
    if (auto blocked = move_blocked(*in_world)) return blocked;
    if (item == nullptr) return MoveItemError::NothingInSlot;
    // Bag slots are left to the server, which knows the item sizes.
    if (command.to <= LAST_EQUIPMENT_SLOT && world::item_in(inventory, command.to) != nullptr) {
      return MoveItemError::SlotWorn;
    }
    return std::nullopt;
  }();
  if (refusal) {
    refuse(command.reply, *refusal);
    co_return std::nullopt;
  }
  const ItemMove move{PLACE_INVENTORY, command.from, PLACE_INVENTORY, command.to};
  co_return co_await send_item_move(session, move, item->raw, std::move(command.reply));
}

// Moves an inventory item into the open warehouse. Whether the target slot is free is not tested
// here. The answer decides that, and until it comes the item stays listed in the inventory.
asio::awaitable<Step> run(Session& session, C::StoreInWarehouse command) {
  auto* in_world = world_or_refuse(session, command);
  if (in_world == nullptr) co_return std::nullopt;
  const world::World& world = *in_world->world;
  const proto::msg::ItemRecord* item = world::item_in(world.inventory, command.inventory_slot);
  const auto refusal = [&]() -> std::optional<MoveItemError> {
    if (auto blocked = move_blocked(*in_world)) return blocked;
    // The window is tested before the item, so a closed warehouse is reported as NoBoxOpen
    // whatever the slot holds.
    if (!world.windows.warehouse) return MoveItemError::NoBoxOpen;
    if (item == nullptr) return MoveItemError::NothingInSlot;
    return std::nullopt;
  }();
  if (refusal) {
    refuse(command.reply, *refusal);
    co_return std::nullopt;
  }
  const ItemMove move{PLACE_INVENTORY, command.inventory_slot, PLACE_WAREHOUSE, command.warehouse_slot};
  co_return co_await send_item_move(session, move, item->raw, std::move(command.reply));
}

// Moves an item that lies in the warehouse, either out to the inventory or to another warehouse
// slot.
asio::awaitable<Step> run(Session& session, C::MoveItem command) {
  auto* in_world = world_or_refuse(session, command);
  if (in_world == nullptr) co_return std::nullopt;
  const auto& warehouse = in_world->world->windows.warehouse;
  // A closed warehouse also leaves `item` null, which is why the refusal below tests the window
  // first. Otherwise the caller would hear NothingInSlot instead of NoBoxOpen.
  const proto::msg::ItemRecord* item = warehouse ? record_at(warehouse->items, command.warehouse_slot) : nullptr;
  const auto refusal = [&]() -> std::optional<MoveItemError> {
    if (auto blocked = move_blocked(*in_world)) return blocked;
    if (!warehouse) return MoveItemError::NoBoxOpen;
    if (item == nullptr) return MoveItemError::NothingInSlot;
    return std::nullopt;
  }();
  if (refusal) {
    refuse(command.reply, *refusal);
    co_return std::nullopt;
  }
  // Only the target kind varies. Warehouse slot 7 to inventory slot 20 becomes {2, 7, 0, 20}, and
  // the same move inside the warehouse becomes {2, 7, 2, 20}.
  const std::uint8_t target = command.to_inventory ? PLACE_INVENTORY : PLACE_WAREHOUSE;
  const ItemMove move{PLACE_WAREHOUSE, command.warehouse_slot, target, command.to};
  co_return co_await send_item_move(session, move, item->raw, std::move(command.reply));
}

// Serves both directions of a trade move. `from` is an inventory slot when `into_trade` is set and
// a slot of our own offer otherwise, and `to` is the reverse.
asio::awaitable<Step> run(Session& session, C::MoveTradeItem command) {
  auto* in_world = world_or_refuse(session, command);
  if (in_world == nullptr) co_return std::nullopt;
  const world::World& world = *in_world->world;
  // A copy, because the record comes from one of two different containers, and an empty value
  // stands for nothing found in either.
  std::optional<proto::msg::ItemRecord> item;
  if (command.into_trade) {
    if (const auto* held = world::item_in(world.inventory, command.from)) item = *held;
  } else if (world.trade) {
    // The offer is searched by the slot stored beside each record, not by the slot byte inside the
    // record.
    for (const auto& [slot, offered] : world.trade->our_offer) {
      if (slot == command.from) {
        item = offered;
        break;
      }
    }
  }
  const auto refusal = [&]() -> std::optional<MoveItemError> {
    if (auto blocked = move_blocked(*in_world)) return blocked;
    // Without a trade the search above found nothing for an outgoing move, so this test has to
    // precede the one for the item.
    if (!world.trade) return MoveItemError::NoBoxOpen;
    if (!item) return MoveItemError::NothingInSlot;
    // The limit applies only on the way in: level 9 passes and level 10 is refused. Taking an item
    // back is not checked for level.
    if (command.into_trade && item->level >= MAX_TRADE_LEVEL) return MoveItemError::Refused;
    return std::nullopt;
  }();
  if (refusal) {
    refuse(command.reply, *refusal);
    co_return std::nullopt;
  }
  const ItemMove move = command.into_trade ? ItemMove{PLACE_INVENTORY, command.from, PLACE_TRADE, command.to}
                                           : ItemMove{PLACE_TRADE, command.from, PLACE_INVENTORY, command.to};
  co_return co_await send_item_move(session, move, item->raw, std::move(command.reply));
}

// Uses one inventory item. An empty slot is reported before death here, while using an item on
// another reports death first.
asio::awaitable<Step> run(Session& session, C::UseItem command) {
  auto* in_world = world_or_refuse(session, command);
  if (in_world == nullptr) co_return std::nullopt;
  const world::World& world = *in_world->world;
  PendingReplies& pending = in_world->pending;
  if (world::item_in(world.inventory, command.slot) == nullptr) {
    refuse(command.reply, UseItemError{UseItemError::NothingInSlot});
  } else if (!world.own.alive) {
    refuse(command.reply, UseItemError{UseItemError::Dead});
  } else if (use_pending(pending)) {
    refuse(command.reply, UseItemError{UseItemError::UsePending});
  } else {
    // The slot is the key of the pending use. A removal or a durability change for that same slot
    // completes it, so messages about other slots leave the caller waiting.
    co_return co_await arm_then_write(session, pending.pending_use_item, command.slot, std::move(command.reply),
                                      FrameKind::C3, proto::msg::build_use_item(command.slot));
  }
  co_return std::nullopt;
}

// Uses the item in `source` on the one in `target`. Both must be held and must differ, and a
// request naming one slot twice is refused as NothingInSlot.
asio::awaitable<Step> run(Session& session, C::UseItemOn command) {
  auto* in_world = world_or_refuse(session, command);
  if (in_world == nullptr) co_return std::nullopt;
  const world::World& world = *in_world->world;
  PendingReplies& pending = in_world->pending;
  const bool both_held = world::item_in(world.inventory, command.source) != nullptr &&
                         world::item_in(world.inventory, command.target) != nullptr;
  if (!world.own.alive) {
    refuse(command.reply, UseItemError{UseItemError::Dead});
  } else if (use_pending(pending)) {
    refuse(command.reply, UseItemError{UseItemError::UsePending});
  } else if (command.source == command.target || !both_held) {
    refuse(command.reply, UseItemError{UseItemError::NothingInSlot});
  } else {
    // The source goes into the low byte of the key and the target into the high byte. Source 12
    // and target 20 give 0x140C. The removal handler compares the low byte with the removed slot
    // and reads the target's record through the high byte.
    co_return co_await arm_then_write(session, pending.pending_use_item_on,
                                      byte_pair_key(command.source, command.target), std::move(command.reply),
                                      FrameKind::C3, proto::msg::build_use_item_on(command.source, command.target));
  }
  co_return std::nullopt;
}

// Spends one stat point, with one request in flight at a time. The free point counter is read but
// not lowered here, so without the pending test a quick second command could pass on the same last
// point. Being dead does not prevent it.
asio::awaitable<Step> run(Session& session, C::AddPoint command) {
  auto* in_world = world_or_refuse(session, command);
  if (in_world == nullptr) co_return std::nullopt;
  PendingReplies& pending = in_world->pending;
  if (in_world->world->counters.free_points == 0) {
    refuse(command.reply, AddPointError{AddPointError::NoPoints});
  } else if (pending.pending_add_point.armed()) {
    refuse(command.reply, AddPointError{AddPointError::PointPending});
  } else {
    co_return co_await arm_then_write(session, pending.pending_add_point, command.stat, std::move(command.reply),
                                      FrameKind::C1, proto::msg::build_add_point(command.stat));
  }
  co_return std::nullopt;
}

}  // namespace ovrid_client::client::items
