// The copies, moves and destruction of ActionOutcome, in a unit of their own (see the class).

#include "vocab/action_outcome.hpp"

namespace ovrid_gui::vocab {

ActionOutcome::ActionOutcome(const ActionOutcome& other) = default;
ActionOutcome& ActionOutcome::operator=(const ActionOutcome& other) = default;
ActionOutcome::ActionOutcome(ActionOutcome&& other) noexcept = default;
ActionOutcome& ActionOutcome::operator=(ActionOutcome&& other) noexcept = default;
ActionOutcome::~ActionOutcome() = default;

}  // namespace ovrid_gui::vocab
