// The answers of NPCs and their windows: item lists, window kinds, talk texts, mixing, buying,
// selling, repairs and warehouse zen.

#include <utility>

#include "session/items/item_steps.hpp"

namespace ovrid_client::client::items {
namespace {

// Window kinds that NpcAnswer treats specially, and then only while the matching command waits;
// other kinds go to the general talk answer.
constexpr std::uint8_t CHAOS_MACHINE_ANSWER = 3;
constexpr std::uint8_t TRAINER_ANSWER = 7;
// The results of MixResult that mean success. Which of the two applies depends on the armed slot,
// so 100 is a refusal for an ordinary mix and 1 is one for a revival.
constexpr std::uint8_t MIX_SUCCEEDED = 1;
constexpr std::uint8_t PET_REVIVED = 100;
// The restoring window gives the result back in the slot of the one item it mixed.
constexpr std::uint8_t RESTORING_MIX = 2;

// Dereferences without a null test, so it may be called only while the session is in the world.
// The handlers below take an InWorld state and rely on that.
SessionState::InWorld& in_world_of(Session& session) { return *session.in_world(); }

}  // namespace

// One message serves warehouse and shop and doesn't say which, so the armed slot decides. A list
// nobody waits for is ignored.
void on(Session& session, InWorld&, const M::NpcItemList& message) {
  auto& in_world = in_world_of(session);
  world::World& world = *in_world.world;
  PendingReplies& pending = in_world.pending;
  if (pending.pending_warehouse.armed()) {
    // The item list brings no amount of zen, so it starts at 0 until a WarehouseZenResult sets it.
    world.windows.warehouse = world::Warehouse{message.items, 0};
    session.publish_snapshot();
    // Completed after the world and the snapshot are up to date, so whoever gets the reply finds
    // the new list there. The other handlers keep this order.
    pending.pending_warehouse.complete(message.items);
  } else if (pending.pending_shop.armed()) {
    // The shop list is not part of the snapshot.
    world.windows.shop = message.items;
    pending.pending_shop.complete(message.items);
  }
}

// Replaces the items but keeps the box's mix_kind, which MixResult needs. A list that comes while
// a mix waits counts as its answer, as BoxResent; without an open box the list is dropped.
void on(Session& session, InWorld&, const M::MixBoxItemList& message) {
  auto& in_world = in_world_of(session);
  auto& box = in_world.world->windows.mix_box;
  if (!box) return;
  box->items = message.items;
  session.publish_snapshot();
  in_world.pending.pending_mix.complete(MixAnswer{MixAnswer::BoxResent{message.items}});
}

// The trainer's counterpart: its box is a plain list without a kind, so it is replaced whole.
void on(Session& session, InWorld&, const M::TrainerBoxItemList& message) {
  auto& in_world = in_world_of(session);
  auto& box = in_world.world->windows.trainer_box;
  if (!box) return;
  box = message.items;
  session.publish_snapshot();
  in_world.pending.pending_pet_revive.complete(MixAnswer{MixAnswer::BoxResent{message.items}});
}

// Kind and armed slot must both match. Kind 3 without a waiting OpenChaosMachine opens no box and
// goes to the plain talk as WindowKind 3.
void on(Session& session, InWorld&, const M::NpcAnswer& message) {
  auto& in_world = in_world_of(session);
  world::ItemWindows& windows = in_world.world->windows;
  PendingReplies& pending = in_world.pending;
  if (message.window_kind == CHAOS_MACHINE_ANSWER && pending.pending_chaos_machine.armed()) {
    windows.mix_box = world::MixBox{{}, world::CHAOS_MACHINE_MIX};
    session.publish_snapshot();
    pending.pending_chaos_machine.complete({});
  } else if (message.window_kind == TRAINER_ANSWER && pending.pending_trainer.armed()) {
    windows.trainer_box = world::ItemList{};
    session.publish_snapshot();
    pending.pending_trainer.complete({});
  } else {
    pending.pending_npc_talk.complete(NpcTalkAnswer{NpcTalkAnswer::WindowKind{message.window_kind}});
  }
}

void on(Session& session, InWorld&, const M::NpcEventAnswer& message) {
  auto& in_world = in_world_of(session);
  auto& slot = in_world.pending.pending_mixing_npc;
  // Without this test an answer nobody asked for would replace the contents of an open mix box.
  if (!slot.armed()) return;
  in_world.world->windows.mix_box = world::MixBox{{}, message.kind};
  slot.complete(MixingNpcAnswer{message.kind, message.data});
}

void on(Session& session, InWorld&, const M::MixResult& message) {
  auto& in_world = in_world_of(session);
  world::ItemWindows& windows = in_world.world->windows;
  PendingReplies& pending = in_world.pending;
  // Mixing and reviving share this message, so the armed revival decides how it is read. A refusal
  // leaves the box's items as they were.
  if (pending.pending_pet_revive.armed()) {
    if (message.result != PET_REVIVED || !message.item) {
      pending.pending_pet_revive.complete(std::unexpected(NpcError::Refused));
      return;
    }
    proto::msg::ItemRecord revived = *message.item;
    // The revived pet becomes the one item of the box, in slot 0 whatever slot the message
    // carried.
    revived.slot = 0;
    windows.trainer_box = world::ItemList{revived};
    session.publish_snapshot();
    pending.pending_pet_revive.complete(MixAnswer{MixAnswer::Made{revived}});
    return;
  }
  if (message.result != MIX_SUCCEEDED || !message.item || !windows.mix_box) {
    pending.pending_mix.complete(std::unexpected(NpcError::Refused));
    return;
  }
  world::MixBox& box = *windows.mix_box;
  proto::msg::ItemRecord mixed = *message.item;
  // Must run before the items are replaced, since it reads the old slot. For mix kind 2 with a
  // single item in slot 5 the result goes to slot 5; with two items, or with another kind, it goes
  // to slot 0.
  mixed.slot = box.mix_kind == RESTORING_MIX && box.items.size() == 1 ? box.items.front().slot : std::uint8_t{0};
  box.items = world::ItemList{mixed};
  session.publish_snapshot();
  pending.pending_mix.complete(MixAnswer{MixAnswer::Made{mixed}});
}

void on(Session& session, InWorld&, const M::BuyResult& message) {
  auto& in_world = in_world_of(session);
  auto& slot = in_world.pending.pending_buy;
  if (!message.item) {
    slot.complete(std::unexpected(NpcError::Refused));
    return;
  }
  // The slot comes from the server's record, not from the command, whose key is the shop slot. An
  // entry already in that inventory slot is replaced.
  in_world.world->inventory.insert_or_assign(message.item->slot, *message.item);
  session.publish_snapshot();
  slot.complete(*message.item);
}

void on(Session& session, InWorld&, const M::SellResult& message) {
  auto& in_world = in_world_of(session);
  world::World& world = *in_world.world;
  auto& slot = in_world.pending.pending_sell;
  if (!message.zen) {
    slot.complete(std::unexpected(NpcError::Refused));
    return;
  }
  world.counters.zen = *message.zen;
  // Read while the sale is still waiting, so before complete. Without a key the zen is taken over
  // and no item is erased.
  if (const auto* sold = slot.key()) world.inventory.erase(*sold);
  session.publish_snapshot();
  slot.complete(*message.zen);
}

void on(Session& session, InWorld&, const M::RepairResult& message) {
  auto& in_world = in_world_of(session);
  in_world.world->counters.zen = message.zen;
  session.publish_snapshot();
  in_world.pending.pending_repair.complete(message.zen);
}

// The carried zen is taken over even when the warehouse is closed by now. There is no reply to
// complete, because WarehouseZen answered once its request was out.
void on(Session& session, InWorld&, const M::WarehouseZenResult& message) {
  world::World& world = *in_world_of(session).world;
  world.counters.zen = message.inventory_zen;
  if (world.windows.warehouse) world.windows.warehouse->zen = message.warehouse_zen;
  session.publish_snapshot();
}

// Answers a waiting talk and is also emitted as an event, so a text that no command asked for
// still gets out.
void on(Session& session, InWorld&, const M::NpcTalkText& message) {
  in_world_of(session).pending.pending_npc_talk.complete(NpcTalkAnswer{NpcTalkAnswer::TalkText{message.text_number}});
  session.emit_event(ClientEvent::NpcTalk{message.text_number});
}

void on(Session& session, InWorld&, const M::GuildMasterQuestion&) {
  in_world_of(session).pending.pending_npc_talk.complete(NpcTalkAnswer{NpcTalkAnswer::GuildMasterQuestion{}});
}

}  // namespace ovrid_client::client::items
