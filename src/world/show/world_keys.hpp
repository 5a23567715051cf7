#pragma once
// The world screen's keys: the panel toggles, the quick-slot and skill-slot keys, pick-up and
// auto-hunt, the arrows, and Escape, which drops the held item, closes the player menu, closes
// the panels or opens the exit menu, in that order. Alt flips the names and F4 the log height.

#include <cstdint>
#include <optional>

#include "world/gui_state.hpp"
#include "world/show/world_input.hpp"

namespace ovrid_gui::world::show {

struct WorldKeys {
  std::optional<std::uint8_t> quick_slot;  // Q, W, E: 0, 1, 2
  std::optional<std::uint8_t> skill_slot;  // the lowest digit pressed
  std::int8_t walk_x = 0;                  // ArrowDown held minus ArrowUp held
  std::int8_t walk_y = 0;                  // ArrowRight held minus ArrowLeft held
  bool pick_up = false;
  bool auto_hunt = false;
  bool arrow_pressed = false;
  bool party_opened = false;
  bool settings_changed = false;  // the character's table changed and wants saving
  friend bool operator==(const WorldKeys&, const WorldKeys&) = default;
};

// A dialog or prompt that takes the keyboard is open, so the world's keys rest.
[[nodiscard]] bool keys_rest(const world::GuiState& gui);

// Reads the frame's keys into the state and the returned record.
[[nodiscard]] WorldKeys handle_world_keys(world::GuiState& gui, const WorldInput& input);

// The names switch flips when Alt goes down; true when it flipped (the table wants saving).
bool names_key(world::GuiState& gui, bool alt_held);

// F4 switches the log between its short and tall heights.
void log_height_key(world::GuiState& gui, const WorldInput& input);

}  // namespace ovrid_gui::world::show
