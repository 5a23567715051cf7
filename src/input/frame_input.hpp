#pragma once
// The key presses of one frame, taken from the window's events before the GUI toolkit sees them.
// ImGui 1.86 keeps only key state, so two presses in one frame or a press that one screen has
// already acted on cannot be told apart there; this list can. The consuming queries take every
// matching press out, so a key acts once per frame.

#include <SDL.h>

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace ovrid_gui::input {

// The modifiers a press is matched by; the lock keys are not among them.
enum Modifier : std::uint8_t { NO_MODIFIER = 0, ALT = 1, CTRL = 2, SHIFT = 4, COMMAND = 8 };

struct KeyPress {
  SDL_Keycode key = SDLK_UNKNOWN;
  bool repeat = false;
  std::uint8_t modifiers = NO_MODIFIER;
  friend bool operator==(const KeyPress&, const KeyPress&) = default;
};

[[nodiscard]] std::uint8_t modifiers_of(std::uint16_t sdl_mod);

class FrameInput {
 public:
  FrameInput() = default;
  explicit FrameInput(std::vector<KeyPress> presses) : presses_(std::move(presses)) {}
  // The key-down events among them, in order; releases and other events are not kept.
  [[nodiscard]] static FrameInput from_events(std::span<const SDL_Event> events);

  // Each removes every matching press and tells whether there was one.
  [[nodiscard]] bool enter_pressed();   // Enter without modifiers
  [[nodiscard]] bool escape_pressed();  // Escape without modifiers
  [[nodiscard]] bool chat_tab_pressed();  // Tab without modifiers or with Shift only
  // ArrowUp and ArrowDown, each without modifiers.
  [[nodiscard]] std::pair<bool, bool> chat_history_keys();

  // Looks without taking: a press (not a repeat) of the key, with any modifiers.
  [[nodiscard]] bool pressed_this_frame(SDL_Keycode key) const;

  [[nodiscard]] std::span<const KeyPress> presses() const { return presses_; }

 private:
  template <class Match>
  bool take(Match match);

  std::vector<KeyPress> presses_;
};

}  // namespace ovrid_gui::input
