#pragma once
// What the frame update does with the character-list requests and their outcomes on the select
// screen's state.

#include <optional>
#include <string>

#include "vocab/character_actions.hpp"
#include "ovrid_client/client/snapshot.hpp"
#include "select/select_screen.hpp"

namespace ovrid_gui::app {

// The frame update's part of an enter request, before its task starts: the entering overlay shows
// in the same frame.
void begin_enter(select::SelectScreen& screen, std::optional<std::string>& entering_name,
                 const vocab::action::EnterWorld& request);

// A failure clears the entering name and becomes the notice; success waits for the status.
void route_outcome(const vocab::outcome::EnterWorld& done, select::SelectScreen& screen,
                   std::optional<std::string>& entering_name);
// Success closes whatever window is open and chooses the new character; a failure reaches only
// an open create window.
void route_outcome(const vocab::outcome::CreateCharacter& done, select::SelectScreen& screen);
// Success closes whatever window is open and forgets the choice; a failure reaches only an open
// delete window.
void route_outcome(const vocab::outcome::DeleteCharacter& done, select::SelectScreen& screen);

// A failed return lets go of the frozen world, which would otherwise stay on screen; success
// waits for the character list.
void route_outcome(const vocab::outcome::LeaveToCharacterList& done, std::optional<ovrid_client::client::Snapshot>& frozen);

}  // namespace ovrid_gui::app
