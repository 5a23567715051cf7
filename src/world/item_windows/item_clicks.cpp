/*
 * Turns the frame's click into a change of the hand, a dialog, a log line or one returned action.
 * A right click goes through release_hand to use_item; a left click leads to pick_up with an empty
 * hand and to use_jewel, sell or drop_held_item with a full one. The requests in flight in the GUI
 * state act as locks: pick_up, sell and use_jewel check them before they touch the hand, so a
 * click that comes too early changes nothing.
 */
#include "world/item_windows/item_clicks.hpp"

#include "vocab/overloaded.hpp"
#include "hand/item_use.hpp"
#include "world/item_windows/drop_held_item.hpp"
#include "world/gui_rules.hpp"

namespace ovrid_gui::world::item_windows {

namespace {

using vocab::UserAction;
using hand::ContainerKind;
using ovrid_client::client::ClientState;

constexpr std::string_view PICK_SOUND = "pGetItem.wav";
constexpr std::string_view UNKNOWN_ITEM = "物品";

// Without an own character there is nothing to judge the item against, so the click does nothing.
// Only UseIt and AskEntry yield an action; Refused and TooLow end here as a log line and a dialog.
std::optional<UserAction> use_item(const ClientState& snapshot, world::GuiState& gui, const PlacedItem& item) {
  if (!snapshot.own_character) return std::nullopt;
  return std::visit(
      vocab::Overloaded{
          [](std::monostate) -> std::optional<UserAction> { return std::nullopt; },
          [&](const hand::use::UseIt&) -> std::optional<UserAction> {
            return UserAction::UseItem{item.slot, item.item};
          },
          [&](const hand::use::Refused& refused) -> std::optional<UserAction> {
            gui.log.push(refused.text, feedback::LOG_RED);
            return std::nullopt;
          },
          [](const hand::use::AskEntry& ask) -> std::optional<UserAction> {
            return UserAction::AskEventEntry{ask.castle, ask.tier};
          },
          [&](const hand::use::TooLow& too_low) -> std::optional<UserAction> {
            gui.dialogs.event_entry_answer = npc::EventEntryAnswer{std::string(too_low.event_name), too_low.text};
            return std::nullopt;
          },
      },
      hand::right_click_use(item.item, *snapshot.own_character));
}

std::optional<UserAction> right_click(const ItemWindowInput& input, const ClientState& snapshot, world::GuiState& gui,
                                      const ItemWindowSlots& slots) {
  // Once release_hand reports true the click is spent, so putting an item back never also uses the
  // bag item under the pointer.
  if (world::release_hand(gui.hands, gui.audio) || !input.pointer) return std::nullopt;
  const PlacedItem* item = hand::find_at({slots.inventory}, *input.pointer);
  if (item == nullptr) return std::nullopt;
  return use_item(snapshot, gui, *item);
}

std::optional<UserAction> pick_up(const ItemWindowInput& input, world::GuiState& gui, const ItemWindowSlots& slots,
                                  const ovrid_client::data::ItemAttrs& attrs) {
  // The partner's offer is left out of the search, so a click there takes nothing. The pointer
  // must be set, which left_click has checked.
  const PlacedItem* item =
      hand::find_at({slots.inventory, slots.warehouse, slots.shop, slots.box, slots.own_offer}, *input.pointer);
  if (item == nullptr) return std::nullopt;
  const auto kind = static_cast<ContainerKind>(item->container);
  if (kind == ContainerKind::Shop) {
    // A purchase bypasses the hand. Its lock is set before the action is returned, so a second
    // click can't buy again while it stands.
    if (gui.requests.shop_in_flight) return std::nullopt;
    gui.requests.shop_in_flight = pending::ShopInFlight{pending::ShopRequest::Buy, item->slot};
    return UserAction::Buy{item->slot};
  }
  // A moved item already lies in its target's list, so without this check it could be picked up
  // there before the answer.
  if (gui.requests.move_in_flight) return std::nullopt;
  // No item leaves a box whose mix, refine or revive request waits for its answer.
  if ((kind == ContainerKind::MixBox || kind == ContainerKind::TrainerBox) && gui.requests.mix_in_flight) {
    return std::nullopt;
  }
  gui.hands.hand = hand::HeldItem{kind, item->slot, item->item, hand::cells_of(attrs, item->code())};
  sound::enqueue_sound(gui.audio, PICK_SOUND);
  return std::nullopt;
}

std::optional<UserAction> use_jewel(world::GuiState& gui, const hand::JewelTarget& jewel,
                                    const ovrid_client::data::ItemAttrs& attrs) {
  if (jewel.refusal) {
    gui.log.push(*jewel.refusal, feedback::LOG_RED);
    return std::nullopt;
  }
  if (gui.hands.jewel_use) return std::nullopt;
  // The hand is emptied only after both checks, so a refusal leaves the jewel on the pointer. The
  // dereference relies on left_click, which comes here only with a full hand.
  const hand::HeldItem held = *std::exchange(gui.hands.hand, std::nullopt);
  const auto name = attrs.name(jewel.item.code());
  hand::JewelUse use = hand::JewelUse::of(std::string(name.value_or(UNKNOWN_ITEM)), jewel.item.item);
  use.jewel_slot = held.slot;
  use.target_slot = jewel.item.slot;
  gui.hands.jewel_use = std::move(use);
  return UserAction::UseItemOn{held.slot, jewel.item.slot};
}

bool over_shop(const ItemWindowInput& input, const world::GuiState& gui) {
  return gui.npc_window && std::holds_alternative<vocab::NpcWindow::Shop>(gui.npc_window->window.v) && input.npc_window &&
         input.npc_window->contains(*input.pointer);
}

std::optional<UserAction> sell(world::GuiState& gui) {
  if (gui.requests.shop_in_flight) return std::nullopt;
  const hand::HeldItem held = *std::exchange(gui.hands.hand, std::nullopt);
  // The hand is already empty here. While the prompt is open no sale is in flight, so the item
  // shows in its bag slot again.
  if (hand::sell_needs_confirmation(held.item)) {
    gui.dialogs.sell_prompt = npc::SellPrompt{held.slot, held.item};
    return std::nullopt;
  }
  gui.requests.shop_in_flight = pending::ShopInFlight{pending::ShopRequest::Sell, held.slot};
  return UserAction::Sell{held.slot};
}

std::optional<UserAction> left_click(const ItemWindowInput& input, const ClientState& snapshot, world::GuiState& gui,
                                     const ItemWindowSlots& slots, const hand::DropTarget& target,
                                     const ovrid_client::data::ItemAttrs& attrs) {
  if (!input.pointer) return std::nullopt;
  if (!gui.hands.hand) return pick_up(input, gui, slots, attrs);
  // A jewel verdict comes first, even a refusal, so such a click never falls through to a sale or
  // a move.
  if (target.jewel) return use_jewel(gui, *target.jewel, attrs);
  if (gui.hands.hand->source == ContainerKind::Inventory && over_shop(input, gui)) return sell(gui);
  return drop_held_item(snapshot, gui, target);
}

}  // namespace

std::optional<UserAction> handle_item_clicks(const ItemWindowInput& input, const ClientState& snapshot,
                                             world::GuiState& gui, const ItemWindowSlots& slots,
                                             const hand::DropTarget& target,
                                             const ovrid_client::data::ItemAttrs& attrs) {
  // If both buttons meet in one frame, the right click wins and the left one is dropped.
  if (input.secondary) return right_click(input, snapshot, gui, slots);
  if (input.primary) return left_click(input, snapshot, gui, slots, target, attrs);
  return std::nullopt;
}

}  // namespace ovrid_gui::world::item_windows
