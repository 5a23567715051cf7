/*
 * Turns a frame's SDL key-down events into a list of presses that the queries below search or take
 * from. The consuming queries share that one list, so the first caller gets the press, and a later
 * pressed_this_frame no longer sees it.
 */
#include "input/frame_input.hpp"

#include <algorithm>

namespace ovrid_gui::input {
namespace {

Key key_of(SDL_Keycode code) {
  switch (code) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_TAB: return Key::Tab;
    case SDLK_UP: return Key::ArrowUp;
    case SDLK_DOWN: return Key::ArrowDown;
    case SDLK_F4: return Key::F4;
    case SDLK_F11: return Key::F11;
    default: return Key::Other;
  }
}

Modifiers modifiers_of(Uint16 mod) {
  // Each KMOD mask covers the left and the right key. Caps Lock and Num Lock are not looked at, so
  // Enter with Num Lock on still counts as without modifiers.
  return {(mod & KMOD_ALT) != 0, (mod & KMOD_CTRL) != 0, (mod & KMOD_SHIFT) != 0, (mod & KMOD_GUI) != 0};
}

bool without_modifiers(const Modifiers& modifiers) { return modifiers.none(); }

}  // namespace

FrameInput FrameInput::from_events(std::span<const SDL_Event> events) {
  std::vector<KeyPress> presses;
  for (const SDL_Event& event : events) {
    if (event.type != SDL_KEYDOWN) continue;
    presses.push_back({key_of(event.key.keysym.sym), event.key.repeat != 0, modifiers_of(event.key.keysym.mod)});
  }
  return FrameInput(std::move(presses));
}

bool FrameInput::holds(Key key) const {
  return std::ranges::any_of(presses_, [key](const KeyPress& p) { return p.key == key && !p.repeat; });
}

bool enter_pressed(FrameInput& input) { return input.take(Key::Enter, without_modifiers); }

bool escape_pressed(FrameInput& input) { return input.take(Key::Escape, without_modifiers); }

bool chat_tab_pressed(FrameInput& input) {
  return input.take(Key::Tab, [](const Modifiers& m) { return m.none() || m == Modifiers{.shift = true}; });
}

std::pair<bool, bool> chat_history_keys(FrameInput& input) {
  // Both takes run before the pair is built, so up and down pressed in the same frame are both
  // consumed and reported.
  const bool up = input.take(Key::ArrowUp, without_modifiers);
  const bool down = input.take(Key::ArrowDown, without_modifiers);
  return {up, down};
}

bool pressed_this_frame(const FrameInput& input, Key key) { return input.holds(key); }

}  // namespace ovrid_gui::input
