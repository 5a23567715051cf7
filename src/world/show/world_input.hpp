#pragma once
// The world screen's input of one frame as plain values: the keys pressed (with and without
// repeats) and held, the pointer's buttons over the world view and where it points. The frame
// reads it from the toolkit once; the key and click rules take it, so tests write it by hand.

#include <bitset>
#include <cstddef>
#include <optional>

#include "paint/geometry.hpp"

namespace ovrid_gui::world::show {

enum class Key : std::size_t {
  I, V, M, C, N, P, G, F, Q, W, E, X, Space, Escape, F4,
  Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
  Up, Down, Left, Right,
  Count
};

using KeySet = std::bitset<static_cast<std::size_t>(Key::Count)>;

struct WorldInput {
  KeySet pressed;         // first presses of this frame
  KeySet pressed_repeat;  // first presses and key repeats
  KeySet held;
  bool alt_held = false;
  bool keyboard_claimed = false;  // another part of the screen takes the keys this frame
  bool widget_focused = false;    // a text field has the keyboard

  // The world view's area.
  bool hovered = false;
  bool primary_clicked = false;  // also a keyboard activation
  bool secondary_clicked = false;
  bool secondary_pressed = false;
  bool secondary_released = false;
  std::optional<paint::Point> pointer;  // where the click or hover is, in screen points

  [[nodiscard]] bool is_pressed(Key key) const { return pressed.test(static_cast<std::size_t>(key)); }
  [[nodiscard]] bool is_pressed_or_repeated(Key key) const {
    return pressed_repeat.test(static_cast<std::size_t>(key)) || is_pressed(key);
  }
  [[nodiscard]] bool is_held(Key key) const { return held.test(static_cast<std::size_t>(key)); }
  void press(Key key) {
    pressed.set(static_cast<std::size_t>(key));
    held.set(static_cast<std::size_t>(key));
  }
};

}  // namespace ovrid_gui::world::show
