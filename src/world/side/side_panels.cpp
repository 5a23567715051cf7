/*
 * Gathers what the mix evaluation needs and paints the open side windows from its verdict.
 * mix_inputs runs first; the evaluated result comes back as frame.mix, and paint_side_panels hands
 * it to the box and trade painters. The snapshot supplies the character, boxes, trade and guild,
 * while GuiState tells which NPC window is open, what is in hand and which requests are under way.
 * Warehouse, shop, boxes and trade share the rectangle of the NPC window, and each is painted on
 * its own test.
 */
#include "world/side/side_panels.hpp"

#include <algorithm>
#include <span>
#include <variant>

#include "character/character_panel.hpp"
#include "friends/panel.hpp"
#include "guild/mark.hpp"
#include "trade/follow_up.hpp"
#include "trade/trade_side.hpp"
#include "warehouse/warehouse_panel.hpp"
#include "world/buttons/move_window.hpp"
#include "world/buttons/panel_buttons.hpp"
#include "panels/item_panels/inventory_panel.hpp"
#include "panels/party_panel.hpp"
#include "world/side/side_panel_painters.hpp"
#include "world/side/side_panel_texts.hpp"

namespace ovrid_gui::world::side {
namespace {

using ovrid_client::client::ClientState;
using panels::ItemRecord;

// Side of one cell of the guild mark; it has to fit the 64 by 64 box that paint_guild_head draws.
constexpr float GUILD_MARK_CELL = 8;
// Caps the two rates read from the window's data: a byte of 250 is shown as 100, one of 70 stays
// 70.
constexpr std::uint8_t MAX_RATE = 100;

// The span looks into the list held by the snapshot, so it must not outlive it. A missing box and
// an empty one look the same to the caller.
std::span<const ItemRecord> box_of(const std::optional<ovrid_client::world::ItemList>& box) {
  return box ? std::span<const ItemRecord>{*box} : std::span<const ItemRecord>{};
}

void paint_box_windows(paint::Painter& painter, const SidePanelsFrame& frame) {
  const std::optional<npc::OpenNpcWindow>& open = frame.gui.npc_window;
  const paint::Rect& panel = frame.layout.npc_window.rect;
  const ClientState& snapshot = frame.snapshot;
  const std::uint32_t zen = snapshot.own_character ? snapshot.own_character->zen : 0;
  const std::optional<mix::BoxOutcome> outcome = box_outcome(frame.gui);
  if (npc::window_is<vocab::NpcKind::Trainer>(open)) {
    // The last field says whether anything lies in the box, taken from the laid-out slots rather
    // than from the snapshot's list.
    const panels::item_panels::TrainerView view{frame.mix, outcome, zen, !frame.slots.box.empty()};
    panels::item_panels::paint_pet_revive(painter, panel, frame.slots.box, view, frame.attrs, frame.pointer);
  }
  // Below this line `open` is dereferenced for its data, so the test has to fail when no window is
  // open.
  if (!npc::mix_box_open(open)) return;
  const std::uint8_t kind = harmony_kind(open);
  // harmony_kind answers GOBLIN_BOX for a box without a harmony kind, so this one comparison parts
  // the two painters.
  if (kind == buttons::GOBLIN_BOX) {
    const panels::item_panels::GoblinView view{frame.mix, outcome, zen, !frame.slots.box.empty()};
    panels::item_panels::paint_mix(painter, panel, frame.slots.box, view, frame.attrs, frame.pointer);
    return;
  }
  // The house's two success rates, for a plain and for an excellent item, lead its answer's data.
  const panels::item_panels::GemView view{kind,
                             frame.mix,
                             outcome,
                             zen,
                             box_of(snapshot.chaos_box),
                             std::min(open->window.harmony_data[0], MAX_RATE),
                             std::min(open->window.harmony_data[1], MAX_RATE)};
  panels::item_panels::paint_gem_panel(painter, panel, frame.slots.box, view, frame.attrs, frame.pointer);
}

// Needs a trade in the snapshot, as it is dereferenced at once; paint_side_panels checks that
// before calling.
void paint_trade_window(paint::Painter& painter, const SidePanelsFrame& frame) {
  const ovrid_client::world::Trade& trade = *frame.snapshot.trade;
  const paint::Rect& panel = frame.layout.npc_window.rect;
  // The confirm button's look follows the evaluated verdict, not the trade record alone.
  paint_trade_frame(painter, panel, trade, frame.mix.trade_confirm, frame.pointer);
  const trade::SideContext context{panel, frame.attrs};
  const float gx = panel.left + 8;
  const float gy = panel.top + 38;
  // The partner's half starts 38 + 20 = 58 below the panel's top and our own half 38 + 192 = 230
  // below it, which leaves 172 for the upper one.
  trade::paint_side(painter, context, gx, gy + 20, trade::partner_header(trade.partner_name, trade.partner_level),
                    trade.they_confirmed, frame.slots.partner_offer, trade.their_zen);
  trade::paint_side(painter, context, gx, gy + 192, trade::OWN_HEADER, trade.we_confirmed, frame.slots.own_offer,
                    trade.our_zen);
}

void paint_guild_window(paint::Painter& painter, const SidePanelsFrame& frame) {
  const ClientState& snapshot = frame.snapshot;
  const std::optional<paint::Rect> mark_box =
      paint_guild_head(painter, frame.layout.guild.rect, snapshot, frame.pointer);
  // No box means no guild or no record of it, so there is no mark to draw.
  if (!mark_box) return;
  const auto info = snapshot.guild_info.find(snapshot.guild_number);
  if (info != snapshot.guild_info.end()) {
    guild::paint_mark(painter, mark_box->left, mark_box->top, GUILD_MARK_CELL, info->second.mark);
  }
}

}  // namespace

// Boxes of windows that are not open keep their defaults, so contents still in the snapshot do not
// count towards the verdict.
mix::MixInputs mix_inputs(const ClientState& snapshot, const world::GuiState& gui, world::Instant now) {
  const std::optional<vocab::HarmonyKind> harmony = npc::open_harmony(gui.npc_window);
  mix::MixInputs inputs;
  // Both kinds of box read the same chaos_box. The conditional picks the field to assign to:
  // gem_box with a harmony kind, goblin_box without one.
  if (npc::mix_box_open(gui.npc_window)) {
    (harmony ? inputs.gem_box : inputs.goblin_box) = box_of(snapshot.chaos_box);
    if (harmony) inputs.gem_kind = static_cast<std::uint8_t>(*harmony);
  }
  if (npc::window_is<vocab::NpcKind::Trainer>(gui.npc_window)) inputs.trainer_box = box_of(snapshot.trainer_box);
  inputs.zen = snapshot.own_character ? snapshot.own_character->zen : 0;
  // An item whose move is still in flight counts as held, although the hand may already be empty.
  inputs.holding = gui.hands.hand.has_value() || gui.requests.move_in_flight.has_value();
  inputs.request_waiting = gui.requests.mix_in_flight;
  inputs.outcome_shown = gui.dialogs.box_outcome.has_value();
  inputs.trade_open = snapshot.trade.has_value();
  // The first test guards the second, so without a trade this is false and nothing is
  // dereferenced.
  inputs.own_trade_confirmed = snapshot.trade && snapshot.trade->we_confirmed;
  // The only input that depends on the time, which is why `now` is passed in.
  inputs.trade_settled = trade::trade_settled(gui.trade, gui.hands, gui.requests, now);
  return inputs;
}

// The painter here and press_panel_buttons both ask this function, so they agree on the box.
// GOBLIN_BOX is also the answer when no harmony window is open at all, so it does not prove that a
// box is open.
std::uint8_t harmony_kind(const std::optional<npc::OpenNpcWindow>& window) {
  const std::optional<vocab::HarmonyKind> harmony = npc::open_harmony(window);
  return harmony ? static_cast<std::uint8_t>(*harmony) : buttons::GOBLIN_BOX;
}

std::optional<mix::BoxOutcome> box_outcome(const world::GuiState& gui) { return gui.dialogs.box_outcome; }

// Paints in a fixed order, so where two windows overlap the later one lies on top.
void paint_side_panels(paint::Painter& painter, const SidePanelsFrame& frame) {
  const ScreenLayout& layout = frame.layout;
  const ClientState& snapshot = frame.snapshot;
  const world::GuiState& gui = frame.gui;
  // Most windows below need the own character's class, level or zen, so without one nothing is
  // painted, not even the panels that could do without.
  if (!snapshot.own_character) return;
  const ovrid_client::client::OwnCharacter& own = *snapshot.own_character;
  const panels::Pointer pointer = frame.pointer;

  if (layout.inventory.open) {
    panels::item_panels::paint_inventory(painter, layout.inventory.rect, own.class_byte, frame.slots.inventory, own.zen,
                            frame.attrs, pointer);
  }
  if (layout.npc_window.open) {
    const paint::Rect& panel = layout.npc_window.rect;
    if (npc::window_is<vocab::NpcKind::Warehouse>(gui.npc_window)) {
      // Until the warehouse's data is there, the stored zen shows as 0.
      const std::uint32_t stored = snapshot.warehouse ? snapshot.warehouse->zen : 0;
      warehouse::paint_panel(painter, panel, frame.slots.warehouse, stored, frame.attrs, pointer);
    }
    // The pointer only tells whether a shop is open; the goods painted are the ones laid out in
    // frame.slots.shop.
    if (npc::shop_goods(gui.npc_window) != nullptr) {
      const std::optional<ovrid_client::ObjectId> npc =
          gui.npc_window ? std::optional{gui.npc_window->npc} : std::nullopt;
      paint_shop_panel(painter, panel, shop_title(snapshot.monsters, npc), frame.slots.shop, frame.attrs, pointer);
    }
    paint_box_windows(painter, frame);
    // Tested on the snapshot's trade and painted last of those sharing this rectangle, so it
    // covers what was drawn there before.
    if (snapshot.trade) paint_trade_window(painter, frame);
  }
  // The move list has no layout test here: paint_side fills it through move_list_of, which is
  // empty while the list is closed.
  if (frame.move_list) buttons::paint_move_window(painter, *frame.move_list, own.level, own.zen, pointer);
  if (layout.character.open) {
    character::paint_panel(painter, layout.character.rect, own, gui.requests.add_point_in_flight, pointer);
  }
  if (layout.party.open) panels::paint_party(painter, layout.party.rect, panels::party_rows(snapshot), pointer);
  if (layout.guild.open) paint_guild_window(painter, frame);
  if (layout.friends.open) {
    friends::paint_panel(painter, layout.friends.rect, gui.social, friends::MailView::of(snapshot), pointer);
  }
}

}  // namespace ovrid_gui::world::side
