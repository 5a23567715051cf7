#pragma once
// Moving a session between the character list and the world, once per frame after the snapshot
// is read: the world goes on screen in the first in-world frame that has an own character, and
// comes off it when the character list shows again, once the frozen world has been held.

#include <chrono>

#include "app/session.hpp"
#include "select/select_screen.hpp"

namespace ovrid_gui::app {

// Puts the world on screen when the snapshot is in the world with an own character.
void enter_world_if_arrived(session::Session& session, const ovrid_client::client::ClientState& state);

// At the character list with the world on screen and its hold over: takes the world off screen,
// drops the frozen snapshot and the entering name, and resets the select screen. True when it did.
bool leave_world_if_listed(session::Session& session, select::SelectScreen& screen,
                           const ovrid_client::client::ClientState& state, std::chrono::steady_clock::time_point now);

}  // namespace ovrid_gui::app
