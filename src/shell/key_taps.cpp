#include "shell/key_taps.hpp"

#include <algorithm>
#include <vector>

namespace ovrid_gui::shell {

std::size_t events_for_one_frame(std::span<const SDL_Event> events) {
  std::vector<SDL_Scancode> pressed;
  for (std::size_t i = 0; i < events.size(); ++i) {
    const SDL_Event& event = events[i];
    if (event.type == SDL_KEYDOWN) pressed.push_back(event.key.keysym.scancode);
    if (event.type == SDL_KEYUP && std::ranges::find(pressed, event.key.keysym.scancode) != pressed.end()) return i;
  }
  return events.size();
}

}  // namespace ovrid_gui::shell
