// Ground items, the inventory, pick-ups, used items and the results of item moves.

#include <algorithm>
#include <optional>
#include <utility>
#include <variant>

#include "session/items/item_steps.hpp"

namespace ovrid_client::client {
namespace {

using items::InWorld;
using items::M;

// A removal that carries this slot is the server's refusal of an item use.
constexpr std::uint8_t NO_SLOT = 0xFF;
// Position of the durability inside an item's raw wire bytes.
constexpr std::size_t DURABILITY_BYTE = 2;

// A money drop as the item the server encodes it in: index 0F, group E, the amount spread over
// I1, I2 and I4.
proto::msg::ItemRecord money_item(const proto::msg::Money& money) {
  // An amount of 70,000 is 0x011170, which gives I1 = 0x01, I2 = 0x11 and I4 = 0x70.
  const std::uint32_t amount = money.amount;
  const proto::msg::ItemBytes bytes{0x0F,
                                    static_cast<std::uint8_t>(amount >> 16),
                                    static_cast<std::uint8_t>(amount >> 8),
                                    0x00,
                                    static_cast<std::uint8_t>(amount),
                                    0xE0,
                                    0x00};
  return proto::msg::decode_item(0, bytes);
}

// Copies the record out before erasing, since the erase invalidates the iterator.
std::optional<proto::msg::ItemRecord> take_record(world::ItemList& list, std::uint8_t slot) {
  const auto found = std::ranges::find(list, slot, &proto::msg::ItemRecord::slot);
  if (found == list.end()) return std::nullopt;
  proto::msg::ItemRecord item = *found;
  list.erase(found);
  return item;
}

// The item list of a box number, or null when that window is closed or the number names the
// inventory or the trade.
world::ItemList* box_list(world::ItemWindows& windows, std::uint8_t box) {
  // The harmony windows share the mix box with the chaos machine, so all four numbers lead to the
  // same list. The pointer holds only while that window stays open.
  switch (box) {
    case PLACE_WAREHOUSE: return windows.warehouse ? &windows.warehouse->items : nullptr;
    case PLACE_TRAINER: return windows.trainer_box ? &*windows.trainer_box : nullptr;
    case PLACE_CHAOS_MACHINE:
    case PLACE_FIRST_HARMONY:
    case PLACE_FIRST_HARMONY + 1:
    case PLACE_FIRST_HARMONY + 2: return windows.mix_box ? &windows.mix_box->items : nullptr;
    default: return nullptr;
  }
}

// Tells a closed window apart from the inventory, for both of which `box_list` gives null. Without
// this test, a move from a closed warehouse would take whatever lies in the same inventory slot.
bool is_list_box(std::uint8_t box) {
  return box == PLACE_WAREHOUSE || box == PLACE_TRAINER || box == PLACE_CHAOS_MACHINE ||
         (box >= PLACE_FIRST_HARMONY && box <= PLACE_FIRST_HARMONY + 2);
}

// Removes and returns the record at a place, or nothing if the slot is empty or its window is
// closed. Box numbers that name neither the trade nor a list box count as the inventory.
std::optional<proto::msg::ItemRecord> take_from_box(world::World& world, std::uint8_t box, std::uint8_t slot) {
  if (box == PLACE_TRADE) return world.trade ? world.trade->take_own_item(slot) : std::nullopt;
  if (is_list_box(box)) {
    world::ItemList* list = box_list(world.windows, box);
    return list ? take_record(*list, slot) : std::nullopt;
  }
  return world.take_inventory_item(slot);
}

// A window closed on our side drops the item: the server keeps it, and the window's next list
// shows it again.
void put_into_box(world::World& world, std::uint8_t box, std::uint8_t slot, proto::msg::ItemRecord item) {
  // The slot byte must follow the move, because the window lists are searched by it. A record left
  // with its old slot would be found in the wrong place.
  item.slot = slot;
  if (box == PLACE_TRADE) {
    if (world.trade) world.trade->put_own_item(slot, item);
  } else if (is_list_box(box)) {
    if (world::ItemList* list = box_list(world.windows, box)) list->push_back(item);
  } else {
    world.inventory.insert_or_assign(slot, item);
  }
}

}  // namespace

// Applies a pick-up answer: money, an item, or a refusal when the result holds neither. The world
// is changed and published before the waiting caller is answered, so the snapshot already shows
// the outcome.
void items::on(Session& session, InWorld&, const M::PickUpResult& result) {
  auto& in_world = *session.in_world();
  world::World& world = *in_world.world;
  auto& slot = in_world.pending.pending_pick_up;
  std::optional<PickedUp> picked;
  if (const auto* money = std::get_if<proto::msg::Money>(&result.result)) {
    // The amount replaces the balance and is not added to it, so the message carries the new
    // total.
    world.counters.zen = money->amount;
    picked = *money;
  } else if (const auto* item = std::get_if<proto::msg::ItemRecord>(&result.result)) {
    world.inventory.insert_or_assign(item->slot, *item);
    picked = *item;
  }
  if (!picked) {
    session.publish_snapshot();
    slot.complete(std::unexpected(PickUpError{PickUpError::Refused}));
    return;
  }
  // The result itself does not name the ground item, so its id comes from the key of the pending
  // request. With no request armed, nothing is taken off the ground.
  if (const auto* ground_id = slot.key()) world.ground_items.erase(*ground_id);
  session.publish_snapshot();
  session.emit_event(ClientEvent::ItemObtained{*picked});
  // The event above got a copy, so the value can be moved from here, as its last use.
  if (slot.armed()) slot.complete(std::move(*picked));
}

// Handles an inventory slot becoming empty, which is also one way an item use is answered. Slot
// 0xFF refuses the armed uses, and another slot completes the use whose source it is.
void items::on(Session& session, InWorld&, const M::ItemRemoved& removed) {
  const std::uint8_t slot = removed.slot;
  auto& in_world = *session.in_world();
  world::World& world = *in_world.world;
  PendingReplies& pending = in_world.pending;
  if (world.inventory.erase(slot) > 0) session.publish_snapshot();
  if (slot == NO_SLOT) {
    if (pending.pending_use_item.armed()) pending.pending_use_item.complete(std::unexpected(UseItemError::Refused));
    if (pending.pending_use_item_on.armed()) {
      pending.pending_use_item_on.complete(std::unexpected(UseItemError::Refused));
    }
    return;
  }
  // The item was used up, so the caller receives 0 as the remaining durability.
  pending.pending_use_item.complete_if(slot, std::uint8_t{0});
  if (const auto* key = pending.pending_use_item_on.key(); key != nullptr && (*key & 0xFF) == slot) {
    const auto target = static_cast<std::uint8_t>(*key >> 8);
    // The answer is the target's record as the inventory holds it now. If the target has gone in
    // the meantime, the caller gets NothingInSlot.
    if (const auto* item = world::item_in(world.inventory, target)) {
      pending.pending_use_item_on.complete(*item);
    } else {
      pending.pending_use_item_on.complete(std::unexpected(UseItemError::NothingInSlot));
    }
  }
}

// Completes the pending move. Only the target comes back from the server, so the source is
// recovered from the key: 0x05020C00 unpacks to inventory slot 12 as source and warehouse slot 5
// as target.
void items::on(Session& session, InWorld&, const M::ItemMoveResult& result) {
  auto& in_world = *session.in_world();
  auto& slot = in_world.pending.pending_item_move;
  const auto* key = slot.key();
  if (key == nullptr) return;
  const ItemMove move = item_move_of(*key);
  // An answer that names another target than the one asked for counts as a refusal, and the item
  // stays where it was.
  if (result.box_kind != move.target_kind || result.slot != move.target_slot) {
    slot.complete(std::unexpected(MoveItemError::Refused));
    return;
  }
  world::World& world = *in_world.world;
  // The record is taken out before it is put back, so a move inside one list never holds it twice.
  // If the source no longer has it, nothing moves here, yet the caller is still told of success.
  if (auto item = take_from_box(world, move.source_kind, move.source_slot)) {
    put_into_box(world, move.target_kind, move.target_slot, std::move(*item));
  }
  session.publish_snapshot();
  slot.complete({});
}

namespace items {

void on(Session& session, InWorld&, const M::GroundItemsInView& message) {
  world::World& world = *session.in_world()->world;
  const std::uint8_t map = world.own.map;
  for (const auto& record : message.items) {
    // Only flagged records raise a drop event. The others are still stored below with the rest.
    if (!record.flag) continue;
    const auto* item = std::get_if<proto::msg::ItemRecord>(&record.content);
    const proto::msg::ItemRecord dropped = item ? *item : money_item(std::get<proto::msg::Money>(record.content));
    session.emit_event(ClientEvent::ItemDropped{dropped, record.id, map, record.x, record.y});
  }
  if (world.put_ground_items(map, message.items)) session.publish_snapshot();
}

void on(Session& session, InWorld&, const M::GroundItemsGone& message) {
  world::World& world = *session.in_world()->world;
  bool removed = false;
  // The erase stands to the left of the `||` on purpose. The other way round, the first hit would
  // short-circuit the remaining ids and leave them on the ground.
  for (const ObjectId id : message.ids) removed = world.ground_items.erase(id) > 0 || removed;
  if (removed) session.publish_snapshot();
}

void on(Session& session, InWorld&, const M::InventoryList& message) {
  session.in_world()->world->replace_inventory(message.items);
  session.publish_snapshot();
}

void on(Session& session, InWorld&, const M::ItemChanged& message) {
  session.in_world()->world->inventory.insert_or_assign(message.item.slot, message.item);
  session.publish_snapshot();
}

void on(Session& session, InWorld&, const M::DurabilityChanged& message) {
  auto& in_world = *session.in_world();
  auto& inventory = in_world.world->inventory;
  // An unchanged value is skipped so that no new snapshot goes out for nothing.
  if (const auto held = inventory.find(message.slot);
      held != inventory.end() && held->second.durability != message.durability) {
    proto::msg::ItemRecord& item = inventory.edit_at(held)->second;
    item.durability = message.durability;
    // The raw bytes must stay in step with the decoded field, because item moves send them back to
    // the server.
    item.raw[DURABILITY_BYTE] = message.durability;
    session.publish_snapshot();
  }
  // This stands outside the test above, since a use must be answered even when the durability did
  // not change or the slot is not in our inventory.
  in_world.pending.pending_use_item.complete_if(message.slot, message.durability);
}

}  // namespace items
}  // namespace ovrid_client::client
