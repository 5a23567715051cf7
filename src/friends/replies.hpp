#pragma once
// What the answers to friend and letter requests do to the friends panel and the log.

#include "feedback/message_log.hpp"
#include "friends/panel.hpp"
#include "vocab/action_outcome.hpp"

namespace ovrid_gui::friends {

namespace O = vocab::outcome;

void on(FriendsPanel& panel, feedback::MessageLog& log, const O::Friend& done);
void on(FriendsPanel& panel, feedback::MessageLog& log, const O::ReadLetter& done);
void on(FriendsPanel& panel, feedback::MessageLog& log, const O::SendLetter& done);
void on(FriendsPanel& panel, feedback::MessageLog& log, const O::DeleteLetter& done);

}  // namespace ovrid_gui::friends
