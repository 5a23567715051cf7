#pragma once
// What the answers to a teleport, the end of a hunt and a return to the character list do to the
// stay's flags and the log.

#include <optional>
#include <string>

#include "feedback/message_log.hpp"
#include "vocab/action_outcome.hpp"
#include "world/stay.hpp"

namespace ovrid_gui::world {

namespace O = vocab::outcome;

// A failed teleport says why, and the next welcome is said again.
void on(StayFlags& stay, feedback::MessageLog& log, const O::Teleport& done);
// Why the hunt ended, once for the seventh kill's hint.
void on(StayFlags& stay, feedback::MessageLog& log, const O::HuntEnded& done);
// A failed return keeps the stay and says why.
void on(StayFlags& stay, feedback::MessageLog& log, const O::LeaveToCharacterList& done);

// The red log line of a failed return to the character list; none on success.
[[nodiscard]] std::optional<std::string> leave_failure_line(const O::LeaveToCharacterList& done);

}  // namespace ovrid_gui::world
