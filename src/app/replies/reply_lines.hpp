#pragma once
// Helpers of the reply handlers: a line that may be absent, and texts built from their pieces.

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "feedback/reply_line.hpp"
#include "world/gui_state.hpp"

namespace ovrid_gui::app::reply {

using feedback::Line;
using world::GuiState;

inline std::string concat(std::initializer_list<std::string_view> pieces) {
  std::string text;
  for (std::string_view piece : pieces) text += piece;
  return text;
}

inline void log_red(GuiState& gui, Line line) { feedback::log_red(gui.log, std::move(line)); }

}  // namespace ovrid_gui::app::reply
