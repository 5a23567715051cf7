/*
 * Strips Tab events from a batch of SDL events and decides when to.
 */
#include "app/key_filter.hpp"

#include <algorithm>

namespace ovrid_gui::app {

void remove_tab_keys(std::vector<SDL_Event>& events) {
  std::erase_if(events, [](const SDL_Event& event) {
    // Modifiers are not checked, so Shift+Tab goes too.
    return (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) && event.key.keysym.sym == SDLK_TAB;
  });
}

bool filters_tab(bool session_exists, bool chat_input_focused) { return session_exists && !chat_input_focused; }

}  // namespace ovrid_gui::app
