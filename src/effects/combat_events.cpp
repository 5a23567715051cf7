/*
 * Turns fight events into queued visuals and sounds. Each handler looks up who is involved in the
 * snapshot and in the motions, then adds to the shared WorldEffects (casts, blows, poses, damage
 * numbers) and to the sound queues. The own character is placed by own_point, others by their
 * motion, and a missing position usually means that part is skipped rather than reported. Two
 * handlers depend on each other's order: a monster attack may hold back its sound, which the next
 * damage to the own character can then release.
 */
#include "effects/combat_events.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "casts/cast_forms.hpp"
#include "combat/cast_place.hpp"
#include "combat/combat_sounds.hpp"
#include "effects/in_view.hpp"
#include "combat/directions.hpp"
#include "combat/shot_targets.hpp"
#include "figures/pick/picking.hpp"
#include "items/weapons.hpp"
#include "party/allies.hpp"
#include "sound/character_sounds.hpp"
#include "sound/mob_sounds.hpp"
#include "tables/castle_sounds.hpp"

namespace ovrid_gui::effects {
namespace {

using casts::Place;
using casts::PlaceTag;
using ovrid_client::world::Monster;
using ovrid_client::world::Player;
using ovrid_client::client::ClientState;
using E = ClientEvent;

// The numbered skills below get a branch of their own in the SkillCast handler; every other skill
// takes the general path there.
constexpr std::uint8_t TELEPORT_SKILL = 6;
constexpr std::uint8_t MULTI_SHOT_SKILL = 24;
constexpr std::uint8_t NOVA_SKILL = 40;
constexpr std::uint8_t CRESCENT_SKILL = 55;
constexpr std::uint8_t STAFF_POSE = 1;
constexpr std::array<std::string_view, 2> WEAPON_SWINGS{"eSwingWeapon1.wav", "eSwingWeapon2.wav"};

// Null when the object has no motion. The pointer leads into effects.motions itself, so a
// direction set through it turns the figure.
view::Motion* motion_of(WorldEffects& effects, ObjectId id) {
  const auto found = effects.motions.find(id);
  return found == effects.motions.end() ? nullptr : &found->second;
}

TilePoint minus(TilePoint a, TilePoint b) { return {a.x - b.x, a.y - b.y}; }

// Tile x runs down the screen and tile y to the right: effects and blows take screen axes.
TilePoint on_screen(TilePoint tile_vector) { return {tile_vector.y, tile_vector.x}; }

// A zero vector comes back unchanged, which avoids a division by zero; (3, 4) has length 5 and
// gives (0.6, 0.8).
TilePoint unit(TilePoint v) {
  const float length = std::hypot(v.x, v.y);
  return length == 0.0f ? v : TilePoint{v.x / length, v.y / length};
}

constexpr std::uint8_t NO_SHOOTING_WEAPON = 2;

bool shoots(const items::WeaponPair& weapons) { return items::weapon_attack_kind(weapons) != NO_SHOOTING_WEAPON; }

// A shot that found someone is tied to that object's id as well as its position; a miss still
// flies, to a bare point.
Place shot_place(const combat::ShotTarget& shot) {
  return shot.found ? Place::on_entity(shot.id, shot.at) : Place::point(shot.at);
}

// Gives a default candidate when the own character is unknown, dead or without a position, so the
// target search never gets a stale point for it.
combat::OwnCandidate own_candidate(const WorldEffects& effects, const ClientState& snapshot) {
  const auto& own = snapshot.own_character;
  const auto& point = effects.own_point;
  if (!own || own->alive == 0 || !point) return {};
  return {true, own->id, *point};
}

// Callers compare this optional directly with an id: while there is no own character it is empty
// and equals no id.
std::optional<ObjectId> own_id(const ClientState& snapshot) {
  if (!snapshot.own_character) return std::nullopt;
  return snapshot.own_character->id;
}

void queue_random(const WorldEffects& effects, sound::SoundQueues& sounds, std::span<const std::string_view> names,
                  TilePoint source, sound::RandomSource& random) {
  if (const auto name = sound::pick_random(names, random)) {
    combat::queue_positioned(sounds, *name, source, effects.own_point);
  }
}

std::span<const std::string_view> mob_attack_set(std::uint16_t monster_class) {
  const auto set = sound::mob_sounds(monster_class);
  return set ? set->attack : std::span<const std::string_view>{};
}

}  // namespace

void on(WorldEffects& effects, sound::SoundQueues& sounds, const E::ObjectDamaged& event, const vocab::EventContext& context) {
  const view::Motion* seen = motion_of(effects, event.target);
  // The number is shown even for zero damage; only the sound below needs a real hit.
  if (seen) {
    effects.overlays.push_damage_number(
        {seen->point, event.damage, event.type, event.raw_type, false, context.now});
  }
  combat::CombatSounds& limits = effects.combat_sounds;
  if (event.damage == 0 || !limits.hit_sound_due(context.now)) return;
  const Monster* monster = monster_in_view(context.snapshot, event.target);
  if (!monster || !seen) return;
  // Recorded only once a monster with a known position has been found, so hits on players or on
  // unseen objects do not use up the time limit.
  limits.hit_sound_played(context.now);
  if (const auto object_sound = castle::hit_sound(monster->monster_class)) {
    combat::queue_positioned(sounds, *object_sound, seen->point, effects.own_point);
  } else {
    queue_random(effects, sounds, sound::mob_attack_sounds(monster->monster_class), seen->point, context.random);
  }
}

void on(WorldEffects& effects, sound::SoundQueues& sounds, const E::SelfDamaged& event, const vocab::EventContext& context) {
  if (effects.own_point) {
    effects.overlays.push_damage_number({*effects.own_point, event.damage, event.type, event.raw_type, true, context.now});
  }
  const auto& own = context.snapshot.own_character;
  // The limiter is asked last, so a hit without damage or without an own character never reaches
  // it.
  if (event.damage != 0 && own && effects.combat_sounds.take_pain_sound(context.now)) {
    if (const auto cry = sound::pain_sound(own->class_byte, items::rides_tholax_horn(context.snapshot), context.random)) {
      sound::enqueue_sound(sounds, *cry);
    }
  }
  // Taken whatever the damage was, so a blow that did nothing still releases the attacker's
  // held-back sound. What is kept is the monster class, from which the attack set is looked up
  // again.
  const auto kept = effects.combat_sounds.take_deferred_sound(event.attacker_known, event.attacker);
  if (!kept) return;
  if (const view::Motion* attacker = motion_of(effects, event.attacker)) {
    queue_random(effects, sounds, mob_attack_set(*kept), attacker->point, context.random);
  }
}

void on(WorldEffects& effects, sound::SoundQueues& sounds, const E::MonsterAttack& event, const vocab::EventContext& context) {
  const ClientState& snapshot = context.snapshot;
  // The presence of a target decides how `action` is read: with a target it is a skill number,
  // without one a direction.
  const bool with_skill = event.target.has_value();
  view::Motion* attacker = motion_of(effects, event.attacker);
  // Has three outcomes: empty when there is no callback or it has no answer, else whether this
  // look shoots. The conditions below that test look_shoots without a star ask only whether there
  // is an answer, so a look that does not shoot still casts and strikes.
  const std::optional<bool> look_shoots =
      context.monster_look ? context.monster_look(event.monster_class) : std::nullopt;

  if (look_shoots && attacker && with_skill) {
    std::optional<TilePoint> target_at;
    if (own_id(snapshot) == *event.target) {
      target_at = effects.own_point;
    } else if (const view::Motion* target = motion_of(effects, *event.target)) {
      target_at = target->point;
    }
    effects.attack_poses.record(event.attacker, context.now, true);
    const Place place = combat::cast_place_at(attacker->point, event.action, *event.target, target_at);
    if (place.tag != PlaceTag::None) {
      // The direction must be set before push_skill, which is passed the new value. From (10, 10)
      // to a place at (13, 14) the difference is (3, 4), the direction (0.6, 0.8) and the screen
      // vector (0.8, 0.6).
      attacker->direction = unit(minus(place.position(), attacker->point));
      effects.casts.push_skill(event.attacker, event.action, attacker->point, on_screen(attacker->direction), place,
                               context.now);
    }
  } else if (look_shoots && attacker) {
    const combat::Step step = combat::direction_step(event.action);
    view::set_heading(*attacker, step.dx, step.dy);
    if (*look_shoots) {
      const Monster* self = monster_in_view(snapshot, event.attacker);
      // The search for a summoned monster is given only monsters, while that for any other monster
      // also gets the own character and the players. An attacker without a snapshot record is
      // handled as an ordinary monster.
      const combat::ShotTarget shot =
          self && combat::is_summoned(*self)
              ? combat::shot_target_for_summon(attacker->point, event.action, snapshot.monsters, effects.motions)
              : combat::shot_target_for_monster(attacker->point, event.action, own_candidate(effects, snapshot),
                                                snapshot.monsters, snapshot.players, effects.motions);
      effects.casts.push_shot(event.attacker, shot_place(shot), context.now);
    }
    effects.attack_poses.record(event.attacker, context.now, false);
  }

  // Done before the early return, so each new monster attack discards the sound still waiting from
  // an earlier one, even if this attacker has no motion.
  effects.combat_sounds.drop_deferred_sound();
  if (!attacker) return;
  if (with_skill) {
    if (const auto name = sound::skill_sound(event.action)) {
      combat::queue_positioned(sounds, *name, attacker->point, effects.own_point);
    }
  }
  // Half of the attacks sound at once. The others wait for a SelfDamaged event from the same
  // attacker and stay silent if another monster attack comes first.
  if (context.random.below(2) == 0) {
    queue_random(effects, sounds, mob_attack_set(event.monster_class), attacker->point, context.random);
  } else {
    effects.combat_sounds.defer_attack_sound(event.attacker, event.monster_class);
  }
}

void on(WorldEffects& effects, sound::SoundQueues& sounds, const E::PlayerAttack& event, const vocab::EventContext& context) {
  const items::WeaponPair weapons = items::equipped_weapons(context.snapshot.inventory);
  if (const auto& own = context.snapshot.own_character) {
    // Stays empty for a melee weapon, an unseen target or an unknown own position, and the blow
    // then starts without an aim. With the target at (12, 20) and the own point at (10, 15) the
    // difference is (2, 5) and the aim on screen (5, 2).
    std::optional<TilePoint> aim;
    const view::Motion* target = motion_of(effects, event.target);
    if (shoots(weapons) && target) {
      effects.casts.push_shot(own->id, Place::on_entity(event.target, target->point), context.now);
      if (effects.own_point) aim = on_screen(minus(target->point, *effects.own_point));
    }
    effects.blows.start(own->id, context.now, aim);
  }
  if (!effects.own_point) return;
  queue_random(effects, sounds, sound::swing_sound(weapons.right, weapons.left), *effects.own_point, context.random);
}

void on(WorldEffects& effects, sound::SoundQueues& sounds, const E::DirectedAttack& event, const vocab::EventContext& context) {
  const ClientState& snapshot = context.snapshot;
  const Player* player = player_in_view(snapshot, event.object);
  view::Motion* attacker = motion_of(effects, event.object);
  if (!player || !attacker) return;
  const combat::Step step = combat::direction_step(event.direction);
  view::set_heading(*attacker, step.dx, step.dy);
  // Other players' weapons come from their snapshot record; the inventory used for PlayerAttack
  // describes the own character only.
  const items::WeaponPair weapons{player->weapons.right_hand, player->weapons.left_hand};
  if (shoots(weapons)) {
    const combat::ShotTarget shot =
        combat::shot_target_for_player(attacker->point, event.direction, own_candidate(effects, snapshot),
                                       snapshot.monsters, snapshot.players, event.object, effects.motions);
    effects.casts.push_shot(event.object, shot_place(shot), context.now);
    // shot.at is used even when nobody was hit, so the blow points the same way as the flying
    // shot.
    effects.blows.start(event.object, context.now, on_screen(minus(shot.at, attacker->point)));
  } else {
    effects.blows.start(event.object, context.now, std::nullopt);
  }
  queue_random(effects, sounds, sound::swing_sound(weapons.right, weapons.left), attacker->point, context.random);
}

void on(WorldEffects& effects, sound::SoundQueues& sounds, const E::SkillCast& event, const vocab::EventContext& context) {
  const ClientState& snapshot = context.snapshot;
  const bool by_own = own_id(snapshot) == event.caster;

  if (event.skill == TELEPORT_SKILL) casts::start_fade_out(effects.fades, event.caster, context.now);
  if (const auto* target = std::get_if<ObjectId>(&event.target); target && snapshot.own_character) {
    if (party::is_party_or_named(snapshot, *target)) buffs::buffs_of(effects.summon_buffs, *target, event.skill, context.now);
  }

  std::optional<TilePoint> position;
  TilePoint heading;
  // Left null for the own character, whose position and heading come from effects instead; the
  // turn at the end therefore never applies to it.
  view::Motion* caster_motion = by_own ? nullptr : motion_of(effects, event.caster);
  if (by_own && effects.own_point) {
    position = effects.own_point;
    heading = effects.own_heading;
  } else if (caster_motion) {
    position = caster_motion->point;
    heading = caster_motion->direction;
  }

  std::optional<Place> place;
  // Without a position there is no effect, place or sound, but the fade and buff above and the
  // staff pose below do not depend on it.
  if (position) {
    place = combat::cast_place(*position, event.skill, event.target, own_id(snapshot), effects.own_point,
                               effects.motions);
    effects.casts.push_skill(event.caster, event.skill, *position, on_screen(heading), *place, context.now);
  }

  const auto form = casts::skill_cast(event.skill);
  const bool arrow = form && casts::is_arrow_kind(form->kind);
  const std::optional<items::WeaponPair> weapons = figures::pick::weapons_of(event.caster, snapshot);
  // Arrow skills are left out because they start an aimed blow at the end of this handler instead
  // of a pose.
  if (!arrow && weapons && casts::weapon_blow_kind(*weapons) == STAFF_POSE) {
    effects.blows.start_pose(event.caster, context.now);
  }

  std::optional<std::string_view> cast_sound;
  switch (event.skill) {
    case MULTI_SHOT_SKILL:
      if (weapons) cast_sound = sound::pick_random(sound::swing_sound(weapons->right, weapons->left), context.random);
      break;
    case NOVA_SKILL:
      // The named sound is cancelled before the skill's own sound is queued, so the two do not
      // play together.
      sound::cancel_sound(sounds, "eHellFire2_1.wav");
      cast_sound = sound::skill_sound(event.skill);
      break;
    case CRESCENT_SKILL:
      cast_sound = sound::pick_random(WEAPON_SWINGS, context.random);
      break;
    default:
      cast_sound = sound::skill_sound(event.skill);
      break;
  }
  if (cast_sound && position) combat::queue_positioned(sounds, *cast_sound, *position, effects.own_point);

  // Only arrow skills cast with a shooting weapon go on. A set place also proves that position is
  // set, which the next line relies on when it dereferences it.
  if (!arrow || !place || !weapons || !shoots(*weapons)) return;
  const TilePoint facing = place->tag == PlaceTag::None ? heading : minus(place->position(), *position);
  // A target on the caster's own spot gives a zero vector; the old direction is then kept, as
  // there is nothing to turn towards.
  if (!by_own && caster_motion && (facing.x != 0.0f || facing.y != 0.0f)) caster_motion->direction = unit(facing);
  effects.blows.start(event.caster, context.now, on_screen(facing));
}

void on(WorldEffects& effects, sound::SoundQueues& sounds, const E::PetAttack& event, const vocab::EventContext& context) {
  effects.merle_strikes.strike(event.owner, event.target, context.now);
  const std::string_view name = event.attack_flag != 0 ? "DSpirit_Missile.wav" : "DSpirit_Rush.wav";
  // An own pet without an own_point stays silent: the else branch belongs to the id test, so it
  // does not fall back to the motions.
  if (own_id(context.snapshot) == event.owner) {
    if (effects.own_point) combat::queue_positioned(sounds, name, *effects.own_point, effects.own_point);
  } else if (const view::Motion* owner = motion_of(effects, event.owner)) {
    combat::queue_positioned(sounds, name, owner->point, effects.own_point);
  }
}

}  // namespace ovrid_gui::effects
