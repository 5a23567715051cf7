// The copies, moves, destruction and comparison of UserAction, in a unit of their own (see the
// class).

#include "vocab/user_action.hpp"

namespace ovrid_gui::vocab {

UserAction::UserAction(const UserAction& other) = default;
UserAction& UserAction::operator=(const UserAction& other) = default;
UserAction::UserAction(UserAction&& other) noexcept = default;
UserAction& UserAction::operator=(UserAction&& other) noexcept = default;
UserAction::~UserAction() = default;
bool operator==(const UserAction& a, const UserAction& b) { return a.value == b.value; }

}  // namespace ovrid_gui::vocab
