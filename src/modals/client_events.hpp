#pragma once
// What the invitations others send do before their windows open: a line in the log and a click.

#include "feedback/message_log.hpp"
#include "ovrid_client/client/events.hpp"
#include "sound/queued_sounds.hpp"

namespace ovrid_gui::modals {

using ClientEvent = ovrid_client::client::ClientEvent;

void on(feedback::MessageLog& log, sound::SoundQueues& sounds, const ClientEvent::TradeAsked& event);
void on(feedback::MessageLog& log, sound::SoundQueues& sounds, const ClientEvent::GuildJoinAsked& event);
void on(feedback::MessageLog& log, sound::SoundQueues& sounds, const ClientEvent::PartyInvited& event);
void on(feedback::MessageLog& log, sound::SoundQueues& sounds, const ClientEvent::FriendAsked& event);

}  // namespace ovrid_gui::modals
