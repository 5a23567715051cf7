/*
 * Keeps the window state, the list requests and the refusals that surround the frame's action. The
 * functions work on the shared GUI state and mostly hand back an optional action, with none
 * meaning that there is nothing to send. The remembered window set ties two of them together:
 * list_request reads it as the last frame's state and window_sounds overwrites it, so the requests
 * must be made before the sounds or a newly opened friends window would look old.
 */
#include "world/show/window_bookkeeping.hpp"
#include "world/panel_lists.hpp"

#include <cstdint>
#include <limits>
#include <variant>

namespace ovrid_gui::world::show {
namespace {

namespace action = vocab::action;
using pending::MovePermission;

// One pair for walking and one for teleporting; in each, the first answers Blocked and the second
// TradeOpen.
constexpr std::string_view WALK_BLOCKED = "框里有物品，不能走动：请先取出物品";
constexpr std::string_view WALK_IN_TRADE = "正在交易，不能走动";
constexpr std::string_view TELEPORT_BLOCKED = "框里有物品，不能传送：请先取出物品";
constexpr std::string_view TELEPORT_IN_TRADE = "正在交易，不能传送";

}  // namespace

bool keep_inventory_in_trade(world::GuiState& gui) {
  // The flag is set again below, so a single closing gives true once and the next call gives
  // false.
  if (!gui.trade.trade_started || gui.panels.inventory_open) return false;
  gui.panels.inventory_open = true;
  return true;
}

std::optional<vocab::UserAction> list_request(world::GuiState& gui, const ClientState& snapshot, bool party_opened) {
  const world::WindowSet& last = gui.screen.last_windows;
  // Slot 7 is the friends window in the order that window_set lays down.
  const panels::PanelFlags last_frame{.friends_open = last[7]};
  // Runs before the party check, so it sees the panels even in a frame where the party list wins.
  const panels::ListRequests lists = world::panel_list_requests(gui.social, gui.panels, snapshot, last_frame);
  if (party_opened) return action::PartyList{};
  if (lists.guild_members) return action::GuildMembers{};
  if (lists.friends) return action::FriendList{};
  if (lists.letters) return action::LetterList{};
  return std::nullopt;
}

// The order of the slots is a contract: window_sounds reads slot 2 as the move list and
// list_request reads slot 7 as the friends window, so a slot inserted before them shifts both.
world::WindowSet window_set(const world::GuiState& gui) {
  // These dialogs share one slot, so going straight from one to another is no change and plays no
  // sound.
  const bool npc_dialog = gui.effects.events.square_event.entry_open ||
                          gui.effects.events.castle_event.entry_open || gui.social.guild_form.has_value();
  return {gui.panels.inventory_open, gui.npc_window ? true : gui.trade.trade_started, gui.world_view.move_list_open,
          gui.panels.character_open, gui.panels.party_open,                         npc_dialog,
          gui.panels.guild_open,     gui.panels.friends_open};
}

void window_sounds(world::GuiState& gui) {
  const world::WindowSet now = window_set(gui);
  // The whole set is compared, so closing a window sounds like opening one, and several changes in
  // one frame play the pair once.
  if (now == gui.screen.last_windows) return;
  gui.screen.last_windows = now;
  gui.world_view.layout_move_list = now[2];
  sound::enqueue_sound(gui.audio, "iButtonClick.wav");
  sound::enqueue_sound(gui.audio, "iCreateWindow.wav");
}

PickUpChoice pick_up_nearest(world::GuiState& gui, const ClientState& snapshot, ovrid_client::region::TilePos own) {
  const ovrid_client::world::GroundItem* nearest = nullptr;
  std::int64_t best = std::numeric_limits<std::int64_t>::max();
  for (const auto& item : snapshot.ground_items) {
    // Widened before subtracting and squaring, so far coordinates can't overflow. From (10,10), an
    // item at (12,11) gives 5 and one at (10,12) gives 4, so the second wins.
    const std::int64_t dx = static_cast<std::int64_t>(item.x) - own.x();
    const std::int64_t dy = static_cast<std::int64_t>(item.y) - own.y();
    const std::int64_t d2 = dx * dx + dy * dy;
    if (d2 < best) {
      best = d2;
      nearest = &item;
    }
  }
  if (nearest == nullptr) return {};
  const auto distance = ovrid_client::region::tile_distance(own, {nearest->map, nearest->x, nearest->y});
  // An item closer than 2 needs no walk and skips the permission check; an unknown distance counts
  // as far.
  if (!(distance && *distance < 2)) {
    switch (pending::move_permission(gui.requests, snapshot)) {
      case MovePermission::Blocked: gui.log.push(WALK_BLOCKED, feedback::LOG_RED); return {.action = std::nullopt, .refused = true};
      case MovePermission::TradeOpen: gui.log.push(WALK_IN_TRADE, feedback::LOG_RED); return {.action = std::nullopt, .refused = true};
      case MovePermission::Free: break;
    }
  }
  gui.view.walk_marker.shown = false;
  return {.action = action::PickUp{nearest->id}};
}

std::optional<vocab::UserAction> refuse_move_command(world::GuiState& gui, const ClientState& snapshot,
                                                   std::optional<vocab::UserAction> chat,
                                                   bool (*moves)(std::string_view line)) {
  const auto* say = chat ? chat->get_if<action::Say>() : nullptr;
  // Other actions, and lines that don't move the character, pass through unchanged; `moves` is
  // called for a Say alone.
  if (say == nullptr || !moves(say->line)) return chat;
  switch (pending::move_permission(gui.requests, snapshot)) {
    case MovePermission::Blocked: gui.log.push(TELEPORT_BLOCKED, feedback::LOG_RED); return std::nullopt;
    case MovePermission::TradeOpen: gui.log.push(TELEPORT_IN_TRADE, feedback::LOG_RED); return std::nullopt;
    case MovePermission::Free: break;
  }
  return chat;
}

std::optional<vocab::UserAction> trade_cancel(world::GuiState& gui, bool asked, world::Instant now) {
  if (!asked || !gui.trade.trade_started) return std::nullopt;
  // An early request is dropped, not postponed: after a cancel at 0 s, one at 2.9 s gives none and
  // one at 3.0 s goes.
  if (gui.trade.cancel_sent_at && now - *gui.trade.cancel_sent_at < TRADE_CANCEL_GAP) return std::nullopt;
  gui.trade.cancel_sent_at = now;
  return action::TradeCancel{};
}

}  // namespace ovrid_gui::world::show
