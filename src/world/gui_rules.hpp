#pragma once
// The small rules of the world view and its panels that reach over several groups of the stay.

#include <optional>

#include "feedback/message_log.hpp"
#include "hand/hands.hpp"
#include "npc/open_window.hpp"
#include "ovrid_client/client/snapshot.hpp"
#include "panels/panel_flags.hpp"
#include "pending/requests.hpp"
#include "sound/queued_sounds.hpp"
#include "view/switches.hpp"
#include "vocab/user_action.hpp"

namespace ovrid_gui::world {

// Closes the NPC window and the side panels.
void cancel_selection(std::optional<npc::OpenNpcWindow>& npc_window, std::optional<vocab::NpcKind>& close_request,
                      panels::PanelFlags& panels);

// The pick-up a click on the item asks for, or none after a refusal line.
[[nodiscard]] std::optional<vocab::action::PickUp> walk_or_refuse(const pending::Requests& requests,
                                                                  feedback::MessageLog& log, view::WalkMarker& marker,
                                                                  const ovrid_client::world::GroundItem& item,
                                                                  ovrid_client::region::TilePos own_tile,
                                                                  const ovrid_client::client::ClientState& snapshot);

// Puts the held item back, with its sound: true when one was held.
bool release_hand(hand::Hands& hands, sound::SoundQueues& audio);

}  // namespace ovrid_gui::world
