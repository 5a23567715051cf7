#pragma once
// A reply's line for the log, absent where the outcome is quiet, and texts built from pieces.

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "feedback/message_log.hpp"

namespace ovrid_gui::feedback {

using Line = std::optional<std::string>;

inline void log_red(MessageLog& log, Line line) {
  if (line) log.push_string(std::move(*line), LOG_RED);
}

inline std::string concat(std::initializer_list<std::string_view> pieces) {
  std::string text;
  for (std::string_view piece : pieces) text += piece;
  return text;
}

}  // namespace ovrid_gui::feedback
