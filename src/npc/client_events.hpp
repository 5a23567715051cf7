#pragma once
// What an NPC's talk does: its line in the log, and over the NPC whose talk window is open.

#include "effects/world_effects.hpp"
#include "feedback/message_log.hpp"
#include "npc/dialogs.hpp"
#include "ovrid_client/client/events.hpp"
#include "vocab/event_context.hpp"

namespace ovrid_gui::npc {

// A known text is logged, and spoken by the NPC whose talk window is open while it is in view.
void on(const NpcDialogs& dialogs, effects::Overlays& overlays, feedback::MessageLog& log,
        const ovrid_client::client::ClientEvent::NpcTalk& event, const vocab::EventContext& context);

}  // namespace ovrid_gui::npc
