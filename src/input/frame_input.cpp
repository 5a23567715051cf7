#include "input/frame_input.hpp"

#include <algorithm>

namespace ovrid_gui::input {
namespace {

bool is_enter(SDL_Keycode key) { return key == SDLK_RETURN || key == SDLK_KP_ENTER; }

bool fresh(const KeyPress& press) { return !press.repeat; }

}  // namespace

std::uint8_t modifiers_of(std::uint16_t sdl_mod) {
  std::uint8_t mods = NO_MODIFIER;
  if ((sdl_mod & KMOD_ALT) != 0) mods |= ALT;
  if ((sdl_mod & KMOD_CTRL) != 0) mods |= CTRL;
  if ((sdl_mod & KMOD_SHIFT) != 0) mods |= SHIFT;
  if ((sdl_mod & KMOD_GUI) != 0) mods |= COMMAND;
  return mods;
}

FrameInput FrameInput::from_events(std::span<const SDL_Event> events) {
  std::vector<KeyPress> presses;
  for (const SDL_Event& event : events) {
    if (event.type != SDL_KEYDOWN) continue;
    presses.push_back({event.key.keysym.sym, event.key.repeat != 0, modifiers_of(event.key.keysym.mod)});
  }
  return FrameInput(std::move(presses));
}

template <class Match>
bool FrameInput::take(Match match) {
  return std::erase_if(presses_, [&](const KeyPress& press) { return fresh(press) && match(press); }) > 0;
}

bool FrameInput::enter_pressed() {
  return take([](const KeyPress& p) { return is_enter(p.key) && p.modifiers == NO_MODIFIER; });
}

bool FrameInput::escape_pressed() {
  return take([](const KeyPress& p) { return p.key == SDLK_ESCAPE && p.modifiers == NO_MODIFIER; });
}

bool FrameInput::chat_tab_pressed() {
  return take([](const KeyPress& p) { return p.key == SDLK_TAB && (p.modifiers == NO_MODIFIER || p.modifiers == SHIFT); });
}

std::pair<bool, bool> FrameInput::chat_history_keys() {
  const bool up = take([](const KeyPress& p) { return p.key == SDLK_UP && p.modifiers == NO_MODIFIER; });
  const bool down = take([](const KeyPress& p) { return p.key == SDLK_DOWN && p.modifiers == NO_MODIFIER; });
  return {up, down};
}

bool FrameInput::pressed_this_frame(SDL_Keycode key) const {
  return std::ranges::any_of(presses_, [&](const KeyPress& p) {
    return fresh(p) && (p.key == key || (is_enter(key) && is_enter(p.key)));
  });
}

}  // namespace ovrid_gui::input
