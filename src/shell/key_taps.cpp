/*
 * Finds where the waiting events must be cut so that the toolkit sees each press, release and
 * pointer position in a frame of its own, and where the events taken left the pointer.
 */
#include "shell/key_taps.hpp"

#include <algorithm>
#include <vector>

namespace ovrid_gui::shell {

std::size_t events_for_one_frame(std::span<const SDL_Event> events) {
  std::vector<SDL_Scancode> pressed;
  std::vector<Uint8> buttons_pressed;
  bool button_seen = false, moved = false;
  for (std::size_t i = 0; i < events.size(); ++i) {
    const SDL_Event& event = events[i];
    if (event.type == SDL_KEYDOWN) pressed.push_back(event.key.keysym.scancode);
    // Only a press in this same batch holds a release back. Down, up returns 1; next frame the
    // release comes first, finds no press before it and passes, so a non-empty batch always yields
    // at least one event.
    if (event.type == SDL_KEYUP && std::ranges::find(pressed, event.key.keysym.scancode) != pressed.end()) return i;
    if (event.type == SDL_MOUSEMOTION && button_seen) return i;
    if (event.type == SDL_MOUSEBUTTONUP && std::ranges::find(buttons_pressed, event.button.button) != buttons_pressed.end()) {
      return i;
    }
    if (event.type == SDL_MOUSEBUTTONDOWN && moved) return i;
    if (event.type == SDL_MOUSEBUTTONDOWN) buttons_pressed.push_back(event.button.button);
    moved = moved || event.type == SDL_MOUSEMOTION;
    button_seen = button_seen || event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP;
  }
  return events.size();
}

std::optional<SDL_Point> pointer_of_frame(std::span<const SDL_Event> events) {
  // Searched from the back, so the latest pointer event wins.
  for (auto event = events.rbegin(); event != events.rend(); ++event) {
    if (event->type == SDL_MOUSEMOTION) return SDL_Point{event->motion.x, event->motion.y};
    if (event->type == SDL_MOUSEBUTTONDOWN || event->type == SDL_MOUSEBUTTONUP) {
      return SDL_Point{event->button.x, event->button.y};
    }
  }
  return std::nullopt;
}

}  // namespace ovrid_gui::shell
