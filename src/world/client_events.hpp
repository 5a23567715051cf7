#pragma once
// What the own character's events do to the stay: its entry and its map changes, the end of the
// connection, death, level and experience, the items it takes, and the server's notices.

#include "effects/world_effects.hpp"
#include "feedback/message_log.hpp"
#include "ovrid_client/client/events.hpp"
#include "sound/queued_sounds.hpp"
#include "vocab/event_context.hpp"
#include "world/gui_state.hpp"

namespace ovrid_gui::world {

using ovrid_client::client::ClientEvent;
using vocab::EventContext;
using feedback::MessageLog;
using sound::SoundQueues;

// A new stay: no buffs or fades from the last one, the letters asked again, the welcome shown.
void on(GuiState& gui, const ClientEvent::EnteredWorld& event);
// The own character fades in with an arrival; the welcome line follows a relocation, unless a
// teleport asked to skip it once.
void on(GuiState& gui, const ClientEvent::MapChanged& event, const EventContext& context);
void on(effects::WorldEffects& effects, MessageLog& log, const ClientEvent::Disconnected& event);
// The cry by the character's class, and the horse's while it rides the horn; the charge and its
// loop end.
void on(effects::WorldEffects& effects, MessageLog& log, SoundQueues& sounds, const ClientEvent::Died& event,
        const EventContext& context);
void on(effects::WorldEffects& effects, MessageLog& log, SoundQueues& sounds, const ClientEvent::LevelUp& event,
        const EventContext& context);
void on(MessageLog& log, const ClientEvent::ExpGained& event);
void on(MessageLog& log, const ClientEvent::Notice& event);
// An item names itself in the log; money or a failed pick-up only sounds.
void on(MessageLog& log, SoundQueues& sounds, const ClientEvent::ItemObtained& event, const EventContext& context);

}  // namespace ovrid_gui::world
