#pragma once
// What the answer to a guild join request does to the log.

#include "feedback/message_log.hpp"
#include "ovrid_client/client/events.hpp"
#include "vocab/event_context.hpp"

namespace ovrid_gui::guild {

// Joined: the line names the own guild when the snapshot knows it; results 1 to 6 are refusals.
void on(feedback::MessageLog& log, const ovrid_client::client::ClientEvent::GuildJoinResult& event,
        const vocab::EventContext& context);

}  // namespace ovrid_gui::guild
