/*
 * Decides what a click with a held item does: put it back, refuse it with or without a log line,
 * or ask for a move. The drop target arrives with its fit already judged; the refusal helper
 * merely looks for the reason to show. An accepted move empties the hand and is remembered as in
 * flight together with the returned action.
 */
#include "world/item_windows/drop_held_item.hpp"

#include "hand/drop_rules.hpp"
#include "hand/equipment.hpp"
#include "items/item_table.hpp"
#include "require/require.hpp"
#include "world/gui_rules.hpp"

namespace ovrid_gui::world::item_windows {

namespace {

using hand::ContainerKind;
using hand::Fit;
using ovrid_client::client::ClientState;

bool is_box(ContainerKind kind) { return kind == ContainerKind::MixBox || kind == ContainerKind::TrainerBox; }

// The line that explains a drop that did not fit, when there is one.
std::optional<std::string> refusal(const ClientState& snapshot, const world::GuiState& gui, const hand::HeldItem& held,
                                   const hand::DropTarget& target) {
  if (is_box(target.kind)) {
    // The rule depends on which box the NPC has open as well as on the item; a refusal without a
    // text stays silent.
    const hand::BoxRule rule = hand::box_rule(target.kind, npc_box_kind(gui), held.item);
    if (!rule.accepts && !rule.refusal.empty()) return std::string(rule.refusal);
    return std::nullopt;
  }
  if (target.kind == ContainerKind::OwnTrade) {
    if (held.item.level >= hand::TRADE_BOUND_LEVEL) return std::string(hand::TRADE_BOUND_TEXT);
    return std::nullopt;
  }
  if (target.kind != ContainerKind::Inventory || !hand::is_equipment_slot(target.slot)) return std::nullopt;
  if (auto wrong_hand = hand::hand_rule_text(held.item, target.slot)) return std::string(*wrong_hand);
  // The requirements are worth explaining only for a slot that takes this kind of item, and the
  // character must exist before its values are compared.
  if (!hand::equip_slot_accepts(held.item.group, held.item.index, target.slot) || !snapshot.own_character) {
    return std::nullopt;
  }
  const items::ItemRequirements needs =
      items::ItemTable::get_for(snapshot, held.item, static_cast<std::uint8_t>(held.source), held.slot);
  return require::requirement_text(needs, *snapshot.own_character);
}

}  // namespace

std::uint8_t npc_box_kind(const world::GuiState& gui) {
  const auto harmony = npc::open_npc_windows(gui.npc_window).harmony;
  // Without an open harmony window the box counts as the goblin's.
  return harmony ? static_cast<std::uint8_t>(*harmony) : hand::GOBLIN_BOX;
}

std::optional<vocab::UserAction> drop_held_item(const ClientState& snapshot, world::GuiState& gui,
                                              const hand::DropTarget& target) {
  if (!gui.hands.hand || target.fit == Fit::NoTarget) return std::nullopt;
  // A copy, because the hand is emptied below while the pending move and the action still need the
  // item's source and slot.
  const hand::HeldItem held = *gui.hands.hand;
  // Dropping an item where it came from sends no move. This comes before the box test, so it works
  // while a mix is waiting.
  if (target.fit == Fit::Yes && target.kind == held.source && target.slot == held.slot) {
    world::release_hand(gui.hands, gui.audio);
    return std::nullopt;
  }
  // A box whose mix, refine or revive request waits for its answer takes nothing, silently.
  if (is_box(target.kind) && gui.requests.mix_in_flight) return std::nullopt;
  if (target.fit == Fit::No) {
    // The hand is left alone on a refusal, so the player still holds the item and can try another
    // place.
    if (auto line = refusal(snapshot, gui, held, target)) gui.log.push_string(std::move(*line), feedback::LOG_RED);
    return std::nullopt;
  }
  gui.hands.hand.reset();
  gui.requests.move_in_flight = hand::PendingMove{held, target.kind, target.slot};
  return vocab::UserAction::MoveItem{held.source, held.slot, target.kind, target.slot};
}

}  // namespace ovrid_gui::world::item_windows
