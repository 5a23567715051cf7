#pragma once
// What the fighting events leave for the world view and the ears: damage numbers with the hit and
// pain sounds, monster attacks with their blows, shots and kept-back sounds, the swings and shots
// of players, skill casts with their effects, fades and poses, and the pet merle's strikes.

#include "effects/world_effects.hpp"
#include "sound/queued_sounds.hpp"
#include "vocab/event_context.hpp"

namespace ovrid_gui::effects {

using ovrid_client::client::ClientEvent;

void on(WorldEffects& effects, sound::SoundQueues& sounds, const ClientEvent::ObjectDamaged& event,
        const vocab::EventContext& context);
void on(WorldEffects& effects, sound::SoundQueues& sounds, const ClientEvent::SelfDamaged& event,
        const vocab::EventContext& context);
void on(WorldEffects& effects, sound::SoundQueues& sounds, const ClientEvent::MonsterAttack& event,
        const vocab::EventContext& context);
void on(WorldEffects& effects, sound::SoundQueues& sounds, const ClientEvent::PlayerAttack& event,
        const vocab::EventContext& context);
void on(WorldEffects& effects, sound::SoundQueues& sounds, const ClientEvent::DirectedAttack& event,
        const vocab::EventContext& context);
void on(WorldEffects& effects, sound::SoundQueues& sounds, const ClientEvent::SkillCast& event,
        const vocab::EventContext& context);
void on(WorldEffects& effects, sound::SoundQueues& sounds, const ClientEvent::PetAttack& event,
        const vocab::EventContext& context);

}  // namespace ovrid_gui::effects
