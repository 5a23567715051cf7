#pragma once
// What the trade's opening and end do to the log and the sounds.

#include "feedback/message_log.hpp"
#include "ovrid_client/client/events.hpp"
#include "sound/queued_sounds.hpp"

namespace ovrid_gui::trade {

using ovrid_client::client::ClientEvent;

void on(feedback::MessageLog& log, const ClientEvent::TradeOpened& event);
// A completed trade sounds like an item taken; an ended or refused one is a red line.
void on(feedback::MessageLog& log, sound::SoundQueues& sounds, const ClientEvent::TradeClosed& event);

}  // namespace ovrid_gui::trade
