#pragma once
// What the answer to a stat point's request does to the waiting request and the log.

#include "feedback/message_log.hpp"
#include "pending/requests.hpp"
#include "vocab/action_outcome.hpp"

namespace ovrid_gui::character {

void on(pending::Requests& requests, feedback::MessageLog& log, const vocab::outcome::AddPoint& done);

}  // namespace ovrid_gui::character
