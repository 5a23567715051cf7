#pragma once
// How many of the waiting events one frame takes. The toolkit reads each key and mouse button as
// down or up once a frame, so a key or a button pressed and released before a frame begins (a
// quick tap on a slow frame) would never be seen: a frame takes the events up to the release of a
// key or button that went down among them, and that release and what follows it wait for the next
// frame. A button's press waits for the next frame after a pointer motion, and a motion after a
// button's press or release waits as well, so the frame that takes the button has seen the pointer
// rest where the button goes down or up, as a hand gives it.

#include <SDL.h>

#include <cstddef>
#include <optional>
#include <span>

namespace ovrid_gui::shell {

[[nodiscard]] std::size_t events_for_one_frame(std::span<const SDL_Event> events);

// Where the last pointer event of a frame's events left the pointer, in window coordinates; none
// without one. The toolkit's backend asks the system where the pointer is now, which on a slow
// frame is where it went after the frame's events.
[[nodiscard]] std::optional<SDL_Point> pointer_of_frame(std::span<const SDL_Event> events);

}  // namespace ovrid_gui::shell
