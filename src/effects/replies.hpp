#pragma once
// What the answers to the Castle's and the Square's entry requests do to their windows and the log.

#include "effects/world_effects.hpp"
#include "feedback/message_log.hpp"
#include "vocab/action_outcome.hpp"

namespace ovrid_gui::effects {

void on(EventWindows& events, feedback::MessageLog& log, const vocab::outcome::EnterCastle& done);
void on(EventWindows& events, feedback::MessageLog& log, const vocab::outcome::EnterSquare& done);

}  // namespace ovrid_gui::effects
