// The events' mode: the Square's and the Castle's entry windows, the event maps and the results.

#include <X11/keysym.h>

#include "modes.hpp"

namespace world_probe {

bool event_mode(Probe&) { return false; }

}  // namespace world_probe
