#pragma once
// What the friend answers and new letters do to the friends panel, the log and the sounds.

#include "feedback/message_log.hpp"
#include "friends/panel.hpp"
#include "ovrid_client/client/events.hpp"
#include "sound/queued_sounds.hpp"

namespace ovrid_gui::friends {

using ovrid_client::client::ClientEvent;

// An answer counts as ours when it names the pending request's friend, in any letter case: that
// request is then over. Result 0 is logged only for our own request.
void on(FriendsPanel& panel, feedback::MessageLog& log, const ClientEvent::FriendAddResult& event);
// Only the answer to our pending delete is logged.
void on(FriendsPanel& panel, feedback::MessageLog& log, const ClientEvent::FriendDeleteResult& event);
void on(feedback::MessageLog& log, sound::SoundQueues& sounds, const ClientEvent::LetterReceived& event);

}  // namespace ovrid_gui::friends
