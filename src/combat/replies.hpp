#pragma once
// What the answers to strikes, skills and the pet's commands write in the log.

#include "feedback/message_log.hpp"
#include "vocab/action_outcome.hpp"

namespace ovrid_gui::combat {

void on(feedback::MessageLog& log, const vocab::outcome::Attack& done);
void on(feedback::MessageLog& log, const vocab::outcome::Skill& done);
void on(feedback::MessageLog& log, const vocab::outcome::PetCommand& done);

}  // namespace ovrid_gui::combat
