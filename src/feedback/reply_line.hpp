#pragma once
// A reply's line for the log, absent where the outcome is quiet.

#include <optional>
#include <string>

#include "feedback/message_log.hpp"

namespace ovrid_gui::feedback {

using Line = std::optional<std::string>;

inline void log_red(MessageLog& log, Line line) {
  if (line) log.push_string(std::move(*line), LOG_RED);
}

}  // namespace ovrid_gui::feedback
