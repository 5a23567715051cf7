#pragma once
// Helpers of the reply handlers: a line that may be absent, and texts built from their pieces.

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "world/gui_state.hpp"

namespace ovrid_gui::app::reply {

using Line = std::optional<std::string>;
using world::GuiState;

inline std::string concat(std::initializer_list<std::string_view> pieces) {
  std::string text;
  for (std::string_view piece : pieces) text += piece;
  return text;
}

inline void log_red(GuiState& gui, Line line) {
  if (line) gui.push_log_string(std::move(*line), feedback::LOG_RED);
}

}  // namespace ovrid_gui::app::reply
