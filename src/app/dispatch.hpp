#pragma once
// What the frame update does with the one action a screen returned, and with each outcome its
// tasks posted. The select screen's requests and outcomes are routed here to its own functions
// (character_outcomes.hpp); each new action or outcome kind adds its case.

#include "app/user_action.hpp"

namespace ovrid_gui::app {

class App;

void carry_out(App& app, UserAction action);
void route(App& app, ActionOutcome outcome);

}  // namespace ovrid_gui::app
