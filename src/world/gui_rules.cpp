/*
 * Applies small interface rules to the groups passed in, without needing the whole stay. A click
 * on a ground item becomes a pick-up action or a red refusal line, and the other two functions
 * close windows or empty the hand.
 */
#include "world/gui_rules.hpp"

namespace ovrid_gui::world {

void cancel_selection(std::optional<npc::OpenNpcWindow>& npc_window, std::optional<vocab::NpcKind>& close_request,
                      panels::PanelFlags& panels) {
  npc::close_npc_window(npc_window, close_request);
  panels.character_open = false;
  panels.party_open = false;
  panels.guild_open = false;
  panels.friends_open = false;
}

std::optional<vocab::action::PickUp> walk_or_refuse(const pending::Requests& requests, feedback::MessageLog& log,
                                                    view::WalkMarker& marker,
                                                    const ovrid_client::world::GroundItem& item,
                                                    ovrid_client::region::TilePos own_tile,
                                                    const ovrid_client::client::ClientState& snapshot) {
  const auto distance = ovrid_client::region::tile_distance(own_tile, {item.map, item.x, item.y});
  // An empty distance counts as too far. Distance 1 picks up without asking for permission to
  // move; distance 2 needs it.
  const bool walk_needed = !distance || *distance >= 2;
  if (walk_needed) {
    switch (pending::move_permission(requests, snapshot)) {
      case pending::MovePermission::Blocked:
        log.push("框里有物品，不能走动：请先取出物品", feedback::LOG_RED);
        return std::nullopt;
      case pending::MovePermission::TradeOpen:
        log.push("正在交易，不能走动", feedback::LOG_RED);
        return std::nullopt;
      case pending::MovePermission::Free: break;
    }
  }
  // Reached only when the pick-up goes ahead, so a refused click leaves the walk marker as it was.
  marker.shown = false;
  return vocab::action::PickUp{item.id};
}

bool release_hand(hand::Hands& hands, sound::SoundQueues& audio) {
  // An empty hand makes no sound, and the caller learns that nothing was released.
  if (!hands.hand) return false;
  hands.hand.reset();
  sound::enqueue_sound(audio, "pGetItem.wav");
  return true;
}

}  // namespace ovrid_gui::world
