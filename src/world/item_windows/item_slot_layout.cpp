/*
 * Builds the per-window item lists from the server snapshot and then corrects them for what the
 * GUI has under way. Each shown window with data gets its list, hidden_keys names the places to
 * blank, and add_pending_move puts a moved item at its target. The snapshot itself stays
 * untouched, so once a request is cleared the next frame's lists follow the snapshot again.
 * Painting and hit-testing share the result, so what can be clicked matches what is seen.
 */
#include "world/item_windows/item_slot_layout.hpp"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

#include "vocab/overloaded.hpp"
#include "hand/item_layout.hpp"

namespace ovrid_gui::world::item_windows {

namespace {

using hand::ContainerKind;
using ovrid_client::client::ClientState;

// Slot numbers repeat from one container to the next, so only the pair names a place.
struct Key {
  ContainerKind kind;
  std::uint8_t slot;
};

std::vector<Key> hidden_keys(const world::GuiState& gui) {
  std::vector<Key> keys;
  if (gui.hands.hand) keys.push_back({gui.hands.hand->source, gui.hands.hand->slot});
  if (const auto& move = gui.requests.move_in_flight) keys.push_back({move->held.source, move->held.slot});
  const auto& shop = gui.requests.shop_in_flight;
  // A purchase hides nothing, as its slot belongs to the shop's list. A sale is keyed to the
  // inventory, the only source left_click sells from.
  if (shop && shop->request == pending::ShopRequest::Sell) keys.push_back({ContainerKind::Inventory, shop->slot});
  // This hides the jewel; the item it is used on stays in the list.
  if (gui.hands.jewel_use) keys.push_back({ContainerKind::Inventory, gui.hands.jewel_use->jewel_slot});
  return keys;
}

void retain_except_keys(std::vector<PlacedItem>& list, std::span<const Key> keys) {
  std::erase_if(list, [&](const PlacedItem& item) {
    return std::ranges::any_of(keys, [&](const Key& key) {
      return static_cast<std::uint8_t>(key.kind) == item.container && key.slot == item.slot;
    });
  });
}

// The pointer reaches into the GUI state, so it holds only while the open NPC window is left
// unchanged.
const ovrid_client::client::ItemList* shop_items(const world::GuiState& gui) {
  if (!gui.npc_window) return nullptr;
  const auto* shop = std::get_if<vocab::NpcWindow::Shop>(&gui.npc_window->window.v);
  return shop == nullptr ? nullptr : &shop->items;
}

// The moved item at its target, in the target's list while that window is shown.
void add_pending_move(ItemWindowSlots& slots, const ItemWindowLayout& layout, const hand::PendingMove& move) {
  const hand::HeldItem& held = move.held;
  const auto at = [&](std::vector<PlacedItem>& list, const std::optional<paint::Point>& panel, ContainerKind kind) {
    if (!panel) return;
    // Equipment slots have rectangles of their own; any other slot is placed on its container's
    // grid at the item's size. Without a rectangle the item is not listed.
    const std::optional<paint::Rect> rect =
        kind == ContainerKind::Inventory && hand::is_equipment_slot(move.target_slot)
            ? hand::equipment_slot_rect(*panel, move.target_slot)
            : hand::cell_rect(*panel, hand::grid_of(kind), hand::position_of(kind, move.target_slot), held.size);
    if (rect) list.push_back({*rect, held.item, static_cast<std::uint8_t>(kind), move.target_slot});
  };
  switch (move.target) {
    case ContainerKind::Inventory: at(slots.inventory, layout.inventory, move.target); return;
    case ContainerKind::Warehouse: at(slots.warehouse, layout.warehouse, move.target); return;
    case ContainerKind::MixBox: at(slots.box, layout.npc_box, move.target); return;
    // Both box kinds share one list, but each is placed from its own panel corner.
    case ContainerKind::TrainerBox: at(slots.box, layout.trainer_box, move.target); return;
    case ContainerKind::OwnTrade: at(slots.own_offer, layout.trade, move.target); return;
    case ContainerKind::Shop:
    case ContainerKind::PartnerTrade: return;
  }
}

}  // namespace

ItemWindowSlots layout_item_slots(const ItemWindowLayout& layout, const ClientState& snapshot,
                                  const world::GuiState& gui, const ovrid_client::data::ItemAttrs& attrs) {
  ItemWindowSlots slots;
  if (layout.inventory) slots.inventory = hand::inventory_items(*layout.inventory, snapshot.inventory, attrs);
  if (layout.warehouse && snapshot.warehouse) {
    slots.warehouse = hand::grid_items(*layout.warehouse, ContainerKind::Warehouse, snapshot.warehouse->items, attrs);
  }
  // A shown NPC box rules out the trainer box even when it has no contents yet; the list then
  // stays empty.
  if (layout.npc_box) {
    if (snapshot.chaos_box) {
      slots.box = hand::grid_items(*layout.npc_box, ContainerKind::MixBox, *snapshot.chaos_box, attrs);
    }
  } else if (layout.trainer_box && snapshot.trainer_box) {
    slots.box = hand::grid_items(*layout.trainer_box, ContainerKind::TrainerBox, *snapshot.trainer_box, attrs);
  }
  if (layout.trade && snapshot.trade) {
    const auto& trade = *snapshot.trade;
    slots.partner_offer = hand::offer_items(*layout.trade, ContainerKind::PartnerTrade, trade.their_offer, attrs);
    slots.own_offer = hand::offer_items(*layout.trade, ContainerKind::OwnTrade, trade.our_offer, attrs);
  }
  if (const auto* shop = shop_items(gui); layout.shop && shop != nullptr) {
    slots.shop = hand::grid_items(*layout.shop, ContainerKind::Shop, *shop, attrs);
  }

  const std::vector<Key> keys = hidden_keys(gui);
  // The shop and the partner's offer need no filter, since pick_up never puts their items in the
  // hand.
  for (auto* list : {&slots.inventory, &slots.warehouse, &slots.box, &slots.own_offer}) retain_except_keys(*list, keys);
  // Added after the filter, so no hidden key can remove it. A move from warehouse slot 3 to box
  // slot 5 blanks the first and lists the item at the second.
  if (gui.requests.move_in_flight) add_pending_move(slots, layout, *gui.requests.move_in_flight);
  return slots;
}

}  // namespace ovrid_gui::world::item_windows
