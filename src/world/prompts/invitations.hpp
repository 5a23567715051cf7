#pragma once
// The invitations from other players (trade, guild, party, friend), one step each: a window shows
// while the snapshot holds the request, no return to the character list is under way and its
// inviter was not answered already; an answer becomes the kind's action.

#include <optional>

#include "world/gui_state.hpp"
#include "vocab/user_action.hpp"
#include "modals/invite_window.hpp"

namespace ovrid_gui::world::prompts {

// The guild, party and friend kinds forget their answered inviter here once the request is gone;
// the trade kind's is forgotten by the trade follow-up.
[[nodiscard]] std::optional<vocab::UserAction> show_invitation(modals::InviteKind kind, world::GuiState& gui,
                                                             const ovrid_client::client::ClientState& snapshot);

}  // namespace ovrid_gui::world::prompts
