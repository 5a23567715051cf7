#pragma once
// How many of the waiting events one frame takes. The toolkit reads each key as down or up once a
// frame, so a key pressed and released before a frame begins (a quick tap on a slow frame) would
// never be seen: a frame takes the events up to the release of a key that went down among them,
// and that release and what follows it wait for the next frame.

#include <SDL.h>

#include <cstddef>
#include <span>

namespace ovrid_gui::shell {

[[nodiscard]] std::size_t events_for_one_frame(std::span<const SDL_Event> events);

}  // namespace ovrid_gui::shell
