// The NPC windows' modes: the warehouse with its zen, the goblin's mix box, the trainer and the
// harmony houses.

#include <X11/keysym.h>

#include "modes.hpp"

namespace world_probe {

bool warehouse_mode(Probe&) { return false; }
bool mix_mode(Probe&) { return false; }
bool houses_mode(Probe&) { return false; }

}  // namespace world_probe
