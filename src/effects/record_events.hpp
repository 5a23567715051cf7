#pragma once
// What the other client events leave for the world view: charges, buffs, arrivals and fades,
// death marks, the speech lines of chat, timed notices and banners, with the sounds of deaths,
// summons and drops.

#include "effects/world_effects.hpp"
#include "feedback/message_log.hpp"
#include "sound/queued_sounds.hpp"
#include "vocab/event_context.hpp"

namespace ovrid_gui::effects {

using ovrid_client::client::ClientEvent;
using vocab::EventContext;
using feedback::MessageLog;
using sound::SoundQueues;

void on(WorldEffects& effects, const ClientEvent::SkillCharge& event, const EventContext& context);
void on(WorldEffects& effects, const ClientEvent::SkillOnSelf& event, const EventContext& context);
void on(WorldEffects& effects, const ClientEvent::EffectEndedOnSelf& event);
// Players seen for the first time since they left fade in with an arrival.
void on(WorldEffects& effects, const ClientEvent::PlayersSeen& event, const EventContext& context);
void on(WorldEffects& effects, const ClientEvent::PlayerDied& event, const EventContext& context);
void on(WorldEffects& effects, const ClientEvent::TimedNotice& event, const EventContext& context);
void on(WorldEffects& effects, const ClientEvent::Banner& event);

void on(WorldEffects& effects, SoundQueues& sounds, const ClientEvent::MonsterDied& event,
        const EventContext& context);
void on(WorldEffects& effects, SoundQueues& sounds, const ClientEvent::SummonAppeared& event,
        const EventContext& context);
// Money, gems and jewels each sound their own.
void on(WorldEffects& effects, SoundQueues& sounds, const ClientEvent::ItemDropped& event);

// A party or guild line goes to the log alone; a plain one is spoken over its speaker too.
void on(WorldEffects& effects, MessageLog& log, const ClientEvent::Chat& event, const EventContext& context);

}  // namespace ovrid_gui::effects
