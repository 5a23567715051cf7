#pragma once
// The groups a stay in the world owns itself, beside those of the features: the character as it
// entered, the stay's flags, the social windows' fields and the link to the client.

#include <string>

#include "config/states.hpp"
#include "footsteps/grids.hpp"
#include "friends/panel.hpp"
#include "guild/window_state.hpp"
#include "ovrid_client/client/client.hpp"

namespace ovrid_gui::world {

struct CharacterRecord {
  std::string name;
  config::Char table;  // as read at world entry; the switches are written back into it
};

struct StayFlags {
  bool hunting = false;
  bool leaving = false;
  bool skip_welcome = false;
  bool hunt_end_shown = false;  // the hint after a hunt's seventh kill was shown
};

// The friends panel's fields (its open window is `letter_view`) and the guild windows' (the
// guild dialog is `guild_form`).
struct SocialWindows : friends::FriendsPanel, guild::GuildWindows {};

// The links to the client.
struct ClientLink {
  ovrid_client::client::EventReceiver events;
  const footsteps::Grids* footstep_grids = nullptr;  // shared, read-only, alive for the program
};

}  // namespace ovrid_gui::world
