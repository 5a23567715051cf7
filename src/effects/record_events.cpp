/*
 * Records the simpler events: buffs, charges, arrivals, deaths, summons, drops, notices and chat.
 * Most handlers pass the event straight on to one part of the shared WorldEffects, stamped with
 * the context's time where that part needs it; some also queue a sound or write to the message
 * log. Handlers that need a place take it from the motions, the snapshot or the event itself.
 */
#include "effects/record_events.hpp"

#include <string>
#include <string_view>

#include "chat/client_events.hpp"
#include "chat/line_rules.hpp"
#include "combat/combat_sounds.hpp"
#include "effects/in_view.hpp"
#include "ovrid_client/data/skills.hpp"
#include "sound/character_sounds.hpp"
#include "sound/item_sounds.hpp"
#include "sound/mob_sounds.hpp"
#include "tables/castle_sounds.hpp"

namespace ovrid_gui::effects {

using ovrid_client::world::Monster;

void on(WorldEffects& effects, const ClientEvent::SkillCharge& event, const EventContext& context) {
  effects.casts.set_charge(event.object, event.state, context.now);
}

void on(WorldEffects& effects, const ClientEvent::SkillOnSelf& event, const EventContext& context) {
  buffs::add_buff(effects.own_buffs, event.skill, context.now);
}

void on(WorldEffects& effects, const ClientEvent::EffectEndedOnSelf& event) {
  buffs::remove_code(effects.own_buffs, event.skill);
}

void on(WorldEffects& effects, const ClientEvent::PlayersSeen& event, const EventContext& context) {
  for (const ObjectId id : event.ids) {
    // The arrival effect is added only when a fade-in really starts, so players who merely come
    // into view without one get no effect.
    if (casts::start_fade_in(effects.fades, id, context.now)) effects.casts.push_arrival(id, context.now);
  }
}

void on(WorldEffects& effects, const ClientEvent::PlayerDied& event, const EventContext& context) {
  // The event carries no position, so the name can be marked only where the player's motion last
  // was; without a motion nothing is drawn.
  if (const view::Motion* seen = view::find_motion(effects.motions, event.object)) {
    effects.tile_marks.put_text(event.object, event.name, seen->point.x, seen->point.y, context.now);
  }
}

void on(WorldEffects& effects, const ClientEvent::TimedNotice& event, const EventContext& context) {
  effects.overlays.push_notice(event.text, context.now);
}

void on(WorldEffects& effects, const ClientEvent::Banner& event) {
  effects.overlays.push_announcement(
      {event.text, feedback::rgb(event.colour[0], event.colour[1], event.colour[2]), event.repeat});
}

void on(WorldEffects& effects, SoundQueues& sounds, const ClientEvent::MonsterDied& event,
        const EventContext& context) {
  if (const view::Motion* seen = view::find_motion(effects.motions, event.object)) {
    // A known monster class may still lack a death sound, so both the set and its death entry are
    // tested. The mark on the ground appears either way.
    if (const auto set = sound::mob_sounds(event.monster_class); set && set->death) {
      combat::queue_positioned(sounds, *set->death, seen->point, effects.own_point);
    }
    effects.tile_marks.put_plain(seen->point.x, seen->point.y, context.now);
  }
  // Stands outside the motion test and queues without a position, so this sound plays even when
  // the dead object was not in view.
  if (const auto object_sound = castle::tile_mark_sound(event.monster_class)) {
    sound::enqueue_sound(sounds, *object_sound);
  }
}

void on(WorldEffects& effects, SoundQueues& sounds, const ClientEvent::SummonAppeared& event,
        const EventContext& context) {
  // Pushed before the lookups, so the effect appears even when the snapshot has no such monster
  // yet or its class belongs to no summon; only the sound depends on those.
  effects.casts.push_item_effect(event.object, context.now);
  const Monster* monster = monster_in_view(context.snapshot, event.object);
  if (!monster) return;
  const auto* summon = ovrid_client::data::Summon::by_monster(monster->monster_class);
  if (!summon) return;
  if (const auto name = sound::skill_sound(summon->skill)) {
    // Uses the tile from the snapshot record, so the sound does not need a motion for the new
    // summon.
    combat::queue_positioned(sounds, *name, {static_cast<float>(monster->x), static_cast<float>(monster->y)},
                             effects.own_point);
  }
}

void on(WorldEffects& effects, SoundQueues& sounds, const ClientEvent::ItemDropped& event) {
  combat::queue_positioned(sounds, sound::drop_sound(event.item.code()),
                           {static_cast<float>(event.x), static_cast<float>(event.y)}, effects.own_point);
}

void on(WorldEffects& effects, MessageLog& log, const ClientEvent::Chat& event, const EventContext& context) {
  // For party and guild lines `rest` is logged behind a channel tag: the name "A" with the rest
  // "hi" gives "[队伍] A：hi" in the party channel. A normal line uses the full event text instead,
  // and is the only kind that also becomes a speech line in the world.
  const auto [channel, rest] = chat::classify_line(event.text);
  switch (channel) {
    case chat::ChatChannel::Party:
      log.push_string("[队伍] " + event.name + "：" + std::string(rest), chat::LOG_PARTY);
      break;
    case chat::ChatChannel::Guild:
      log.push_string("[战盟] " + event.name + "：" + std::string(rest), chat::LOG_GUILD);
      break;
    case chat::ChatChannel::Normal:
      effects.overlays.add_speech_line(event.name, event.text, context.now);
      log.push_string(event.name + "：" + event.text, chat::LOG_CHAT);
      break;
  }
}

}  // namespace ovrid_gui::effects
