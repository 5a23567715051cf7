#pragma once
// What the answers to trade requests write in the log.

#include "feedback/message_log.hpp"
#include "vocab/action_outcome.hpp"

namespace ovrid_gui::trade {

void on(feedback::MessageLog& log, const vocab::outcome::Trade& done);

}  // namespace ovrid_gui::trade
