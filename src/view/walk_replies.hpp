#pragma once
// What the end of a walk does to the walk target's mark and the log.

#include "feedback/message_log.hpp"
#include "view/switches.hpp"
#include "vocab/action_outcome.hpp"

namespace ovrid_gui::view {

// The mark goes unless the walk arrived on it; a failed walk says why, unless a newer walk took over.
void walk_reply(ViewSwitches& view, feedback::MessageLog& log, const vocab::WalkToResult& result);

// A gate move's walk, and a refusal because the character is dead.
void on(ViewSwitches& view, feedback::MessageLog& log, const vocab::outcome::MoveGate& done);

}  // namespace ovrid_gui::view
