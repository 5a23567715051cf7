#pragma once
// What the fighting events leave for the world view and the ears: damage numbers with the hit and
// pain sounds, monster attacks with their blows, shots and kept-back sounds, the swings and shots
// of players, skill casts with their effects, fades and poses, and the pet merle's strikes.

#include "effects/world_effects.hpp"
#include "sound/queued_sounds.hpp"
#include "vocab/event_context.hpp"

namespace ovrid_gui::effects {

using FightEvent = ovrid_client::client::ClientEvent;

void on(WorldEffects& effects, sound::SoundQueues& sounds, const FightEvent::ObjectDamaged& event,
        const vocab::EventContext& context);
void on(WorldEffects& effects, sound::SoundQueues& sounds, const FightEvent::SelfDamaged& event,
        const vocab::EventContext& context);
void on(WorldEffects& effects, sound::SoundQueues& sounds, const FightEvent::MonsterAttack& event,
        const vocab::EventContext& context);
void on(WorldEffects& effects, sound::SoundQueues& sounds, const FightEvent::PlayerAttack& event,
        const vocab::EventContext& context);
void on(WorldEffects& effects, sound::SoundQueues& sounds, const FightEvent::DirectedAttack& event,
        const vocab::EventContext& context);
void on(WorldEffects& effects, sound::SoundQueues& sounds, const FightEvent::SkillCast& event,
        const vocab::EventContext& context);
void on(WorldEffects& effects, sound::SoundQueues& sounds, const FightEvent::PetAttack& event,
        const vocab::EventContext& context);

}  // namespace ovrid_gui::effects
