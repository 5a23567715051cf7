#pragma once
// The key presses of one frame, kept apart from the GUI toolkit, which only knows which keys are
// down. A query that consumes removes every matching press, so a key acts once per frame however
// many screens ask for it.

#include <SDL.h>

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace ovrid_gui::input {

enum class Key : std::uint8_t { Enter, Escape, Tab, ArrowUp, ArrowDown, F4, F11, Other };

struct Modifiers {
  bool alt = false;
  bool ctrl = false;
  bool shift = false;
  bool command = false;
  [[nodiscard]] bool none() const { return !alt && !ctrl && !shift && !command; }
  friend bool operator==(const Modifiers&, const Modifiers&) = default;
};

struct KeyPress {
  Key key = Key::Other;
  bool repeat = false;  // held down: the system repeats the press
  Modifiers modifiers{};
  friend bool operator==(const KeyPress&, const KeyPress&) = default;
};

class FrameInput {
 public:
  FrameInput() = default;
  explicit FrameInput(std::vector<KeyPress> presses) : presses_(std::move(presses)) {}

  // The presses of the frame's key-down events, in order; other events are skipped.
  [[nodiscard]] static FrameInput from_events(std::span<const SDL_Event> events);

  [[nodiscard]] const std::vector<KeyPress>& presses() const { return presses_; }
  // Removes every first press (not a repeat) of `key` whose modifiers `accept`; true when any was.
  template <class Accept>
  bool take(Key key, Accept accept) {
    const auto before = presses_.size();
    std::erase_if(presses_, [&](const KeyPress& p) { return p.key == key && !p.repeat && accept(p.modifiers); });
    return presses_.size() != before;
  }
  [[nodiscard]] bool holds(Key key) const;

 private:
  std::vector<KeyPress> presses_;
};

// Enter without modifiers; the press is consumed.
bool enter_pressed(FrameInput& input);
// Escape without modifiers; the press is consumed.
bool escape_pressed(FrameInput& input);
// Tab without modifiers or with Shift only; the presses are consumed.
bool chat_tab_pressed(FrameInput& input);
// ArrowUp and ArrowDown, each without modifiers: (up, down); the presses are consumed.
std::pair<bool, bool> chat_history_keys(FrameInput& input);
// A press of `key` in this frame, with any modifiers; nothing is removed.
[[nodiscard]] bool pressed_this_frame(const FrameInput& input, Key key);

}  // namespace ovrid_gui::input
