/*
 * Checks the open windows, the held item and the screen room against the current snapshot, and
 * closes or puts back what no longer fits. The NPC window and the NPC dialogs depend on the
 * distance to their NPC, the held item on its window and its source slot, and the move list on the
 * width left for the view. window_flags gathers the open windows into the value from which the
 * layout is computed.
 */
#include "world/tick/checks.hpp"

#include <algorithm>

#include "vocab/overloaded.hpp"
#include "guild/dialog_flow.hpp"
#include "ovrid_client/region/tile_pos.hpp"
#include "ovrid_client/world/inventory.hpp"
#include "world/gui_rules.hpp"

namespace ovrid_gui::world {
namespace {

using ovrid_client::ObjectId;
using ovrid_client::client::ClientState;
using ovrid_client::proto::msg::ItemRecord;
using ovrid_client::region::TilePos;

constexpr std::uint8_t NPC_WINDOW_REACH = 5;
constexpr std::uint8_t NPC_DIALOG_REACH = 5;  // at most; 6 tiles away closes

// The distance to the NPC of that id; none when it is not listed or stands on another map.
std::optional<std::uint8_t> npc_distance(const ClientState& snapshot, const ovrid_client::client::OwnCharacter& own,
                                         ObjectId npc) {
  const auto found = std::ranges::find(snapshot.monsters, npc, &ovrid_client::world::Monster::id);
  // An NPC missing from the monster list has no distance, which within() counts as out of reach,
  // so its windows close.
  if (found == snapshot.monsters.end()) return std::nullopt;
  return ovrid_client::region::tile_distance(TilePos{own.map, own.x, own.y}, TilePos{found->map, found->x, found->y});
}

bool within(std::optional<std::uint8_t> distance, std::uint8_t reach) { return distance && *distance <= reach; }

}  // namespace

std::uint8_t npc_window_kind(const world::GuiState& gui) {
  if (!gui.npc_window) return NO_NPC_WINDOW;
  using W = vocab::NpcWindow;
  // The numbers 3 to 6 are fixed per window, while the harmony window passes on the kind from its
  // answer. There is no catch-all case, so a new window type does not compile until it gets a
  // number here.
  return std::visit(vocab::Overloaded{[](const W::Warehouse&) -> std::uint8_t { return 3; },
                                    [](const W::Shop&) -> std::uint8_t { return 4; },
                                    [](const W::ChaosMachine&) -> std::uint8_t { return 5; },
                                    [](const W::Trainer&) -> std::uint8_t { return 6; },
                                    [](const W::Harmony& harmony) { return harmony.answer.kind; }},
                    gui.npc_window->window.v);
}

WindowFlags window_flags(const world::GuiState& gui) {
  // The values are matched by position, so their order must follow the fields of WindowFlags.
  return {gui.panels.character_open, gui.panels.party_open,      gui.panels.guild_open,
          gui.panels.friends_open,   gui.panels.inventory_open,  gui.trade.trade_started,
          gui.world_view.move_list_open, npc_window_kind(gui)};
}

void check_npc_range(world::GuiState& gui, const ClientState& snapshot, const ovrid_client::client::OwnCharacter& own) {
  if (gui.npc_window) {
    const bool near = within(npc_distance(snapshot, own, gui.npc_window->npc), NPC_WINDOW_REACH);
    // The NPC window also depends on the inventory: closing the inventory closes it even beside
    // the NPC. It goes through close_npc_window, which is given the close request, while the
    // dialogs below are only reset in the interface state.
    if (!near || !gui.panels.inventory_open) npc::close_npc_window(gui.npc_window, gui.requests.close_request);
  }
  const auto near = [&](ObjectId npc) { return within(npc_distance(snapshot, own, npc), NPC_DIALOG_REACH); };
  castle::CastleEvent& castle = gui.effects.events.castle_event;
  if (castle.entry_open && !near(castle.npc)) castle.entry_open = false;
  square::SquareEvent& square = gui.effects.events.square_event;
  if (square.entry_open && !near(square.npc)) square.entry_open = false;
  // The guild master's dialog, with the name typed so far.
  auto& guild = gui.social.guild_form;
  if (guild && !near(guild::dialog_npc(*guild))) guild.reset();
}

void check_held_item(world::GuiState& gui, const ClientState& snapshot) {
  if (!gui.hands.hand) return;
  const hand::HeldItem& held = *gui.hands.hand;
  const npc::OpenNpcWindows open = npc::open_npc_windows(gui.npc_window);
  // Finds the item by its slot number, not by its place in the list. A missing list and an empty
  // slot both give null, so the check at the end treats them alike.
  const auto in_list = [&held](const ovrid_client::world::ItemList* list) -> const ItemRecord* {
    if (!list) return nullptr;
    const auto found = std::ranges::find(*list, held.slot, &ItemRecord::slot);
    return found == list->end() ? nullptr : &*found;
  };
  // Each case fills in both: whether the source's window is open and what its slot holds now. A
  // container missing from the snapshot leaves the source null.
  bool window_open = false;
  const ItemRecord* source = nullptr;
  using hand::ContainerKind;
  switch (held.source) {
    case ContainerKind::Inventory:
      window_open = gui.panels.inventory_open;
      source = ovrid_client::world::item_in(snapshot.inventory, held.slot);
      break;
    case ContainerKind::Warehouse:
      window_open = open.warehouse;
      if (snapshot.warehouse) source = in_list(&snapshot.warehouse->items);
      break;
    case ContainerKind::MixBox:
      window_open = open.mix_box;
      source = in_list(snapshot.chaos_box ? &*snapshot.chaos_box : nullptr);
      break;
    case ContainerKind::TrainerBox:
      window_open = open.trainer;
      source = in_list(snapshot.trainer_box ? &*snapshot.trainer_box : nullptr);
      break;
    case ContainerKind::OwnTrade:
      window_open = gui.trade.trade_started;
      if (snapshot.trade) {
        const auto& offer = snapshot.trade->our_offer;
        // The offer holds pairs of slot and item, so the slot is compared through the pair's first
        // member.
        const auto found = std::ranges::find(offer, held.slot, &std::pair<std::uint8_t, ItemRecord>::first);
        if (found != offer.end()) source = &found->second;
      }
      break;
    case ContainerKind::Shop:
    case ContainerKind::PartnerTrade:
      break;  // nothing is held from these: put back as from a closed window
  }
  // The closed window is tested first, so an item whose window and slot are both gone is still
  // released with its sound.
  if (!window_open) {
    world::release_hand(gui.hands, gui.audio);  // with its sound
  } else if (!source || source->code() != held.item.code()) {
    gui.hands.hand.reset();  // the item moved away under the pointer: no sound
  }
}

void check_move_list_room(world::GuiState& gui, const paint::Rect& screen) {
  if (!gui.world_view.move_list_open) return;
  WindowFlags flags = window_flags(gui);
  flags.move_list = true;
  // The layout is worked out for all open windows together, and the list may stay while the
  // remaining view is at least MIN_VIEW_WIDTH wide.
  if (panel_layout(flags.packed(), screen).view.width() < MIN_VIEW_WIDTH) {
    // Decides which side gives way. With layout_move_list set or a trade started, the list itself
    // closes; cancel_selection is not given the trade and could not make room from it. Otherwise
    // the NPC window and the panels are handed to cancel_selection and the list stays open.
    if (gui.world_view.layout_move_list || gui.trade.trade_started) {
      gui.world_view.move_list_open = false;
    } else {
      world::cancel_selection(gui.npc_window, gui.requests.close_request, gui.panels);
    }
  }
}

}  // namespace ovrid_gui::world
