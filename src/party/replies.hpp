#pragma once
// What the answers to party requests write in the log.

#include "feedback/message_log.hpp"
#include "vocab/action_outcome.hpp"

namespace ovrid_gui::party {

void on(feedback::MessageLog& log, const vocab::outcome::Party& done);

}  // namespace ovrid_gui::party
