#pragma once
// What the frame update does with the one action a screen returned (action_dispatch.cpp), and
// with each outcome its tasks posted (outcome_routing.cpp).

#include "vocab/action_outcome.hpp"
#include "vocab/user_action.hpp"

namespace ovrid_gui::app {

class App;

void carry_out(App& app, vocab::UserAction action);
// Outcomes that need the interface state are dropped while there is none; all are dropped
// without a session.
void route(App& app, vocab::ActionOutcome outcome);

}  // namespace ovrid_gui::app
