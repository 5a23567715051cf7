// The copies, moves, destruction and comparison of UserAction and ActionOutcome, in a unit of their
// own (see the classes).

#include "vocab/action_outcome.hpp"
#include "vocab/user_action.hpp"

namespace ovrid_gui::vocab {

UserAction::UserAction(const UserAction& other) = default;
UserAction& UserAction::operator=(const UserAction& other) = default;
UserAction::UserAction(UserAction&& other) noexcept = default;
UserAction& UserAction::operator=(UserAction&& other) noexcept = default;
UserAction::~UserAction() = default;
bool operator==(const UserAction& a, const UserAction& b) { return a.v == b.v; }

ActionOutcome::ActionOutcome(const ActionOutcome& other) = default;
ActionOutcome& ActionOutcome::operator=(const ActionOutcome& other) = default;
ActionOutcome::ActionOutcome(ActionOutcome&& other) noexcept = default;
ActionOutcome& ActionOutcome::operator=(ActionOutcome&& other) noexcept = default;
ActionOutcome::~ActionOutcome() = default;

}  // namespace ovrid_gui::vocab
