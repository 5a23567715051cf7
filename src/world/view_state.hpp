#pragma once
// What the world view itself remembers between frames of one stay in the world: when the last
// tick ran, how many log rows show, and the move list's panel flag with its state at the last
// layout. A group of the per-login interface state; only the UI thread touches it.

#include <cstdint>
#include <optional>

#include "vocab/instant.hpp"

namespace ovrid_gui::world {

using vocab::Instant;

inline constexpr std::uint8_t SHORT_LOG_ROWS = 7;
inline constexpr std::uint8_t LONG_LOG_ROWS = 20;

struct WorldViewState {
  std::optional<vocab::Instant> last_tick;
  std::uint8_t log_lines = SHORT_LOG_ROWS;
  bool move_list_open = false;
  bool layout_move_list = false;  // the move list was open when the layout was last checked
};

}  // namespace ovrid_gui::world
