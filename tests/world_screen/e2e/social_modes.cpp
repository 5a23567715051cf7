// The players' modes: the player menu, trade, party, friends and mail with the world's players,
// and the guild.

#include <X11/keysym.h>

#include "modes.hpp"

namespace world_probe {

bool social_mode(Probe&) { return false; }
bool guild_mode(Probe&) { return false; }

}  // namespace world_probe
