#pragma once
// What the Castle's events do: its start and end in the log, the gate's sound, and the countdown
// and the result on the Castle's record.

#include "castle/event.hpp"
#include "feedback/message_log.hpp"
#include "ovrid_client/client/events.hpp"
#include "sound/queued_sounds.hpp"
#include "vocab/event_context.hpp"

namespace ovrid_gui::castle {

using ovrid_client::client::ClientEvent;

void on(feedback::MessageLog& log, const ClientEvent::EventStarted& event);
void on(feedback::MessageLog& log, const ClientEvent::EventEnded& event);
void on(sound::SoundQueues& sounds, const ClientEvent::GateOpened& event);
void on(CastleEvent& castle, const ClientEvent::OwnEventScore& event);
void on(CastleEvent& castle, const ClientEvent::EventTimer& event, const vocab::EventContext& context);

}  // namespace ovrid_gui::castle
