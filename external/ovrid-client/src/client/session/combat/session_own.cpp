// The own character's values: life and mana, experience and levels, stat points, skills, keys,
// the percentage, the effect timer, the pet, and the own death.

#include <algorithm>
#include <chrono>
#include <limits>
#include <optional>
#include <utility>

#include "ovrid_client/client/session.hpp"
#include "session/combat/combat_routes.hpp"

namespace ovrid_client::client {
namespace {

using view::InWorld;
using view::M;

// The effect timer counts in units of 40 ms; 24 units per count, kept to 16 bits as the game
// keeps it.
constexpr auto EFFECT_UNIT = std::chrono::milliseconds(40);
constexpr std::uint32_t EFFECT_UNITS_PER_COUNT = 24;
constexpr std::uint8_t PERCENTAGE_CAP = 100;
constexpr std::uint8_t INVENTORY_BOX = 0;
// The raw record bytes repeat the durability at this offset, so apply_pet_info writes both places.
constexpr std::size_t DURABILITY_BYTE = 2;

// Stores the value and tells whether it differed, which lets a handler publish only on a real
// change. Both arguments must have exactly the same type, since T is deduced from each.
template <class T>
bool assign(T& field, T value) {
  if (field == value) return false;
  field = std::move(value);
  return true;
}

void publish_if(Session& session, bool changed) {
  if (changed) session.publish_snapshot();
}

// A value of 0 removes the percentage instead of storing it, so presence alone carries meaning:
// check_summon tests just that. Values above the cap are cut, 250 becoming 100, and the comparison
// is made after the cut, so 250 followed by 120 counts as no change.
bool apply_percentage(world::OwnState& own, std::uint8_t value) {
  if (value == 0) {
    const bool was_set = own.percentage.has_value();
    own.percentage.reset();
    return was_set;
  }
  return assign(own.percentage, std::optional{std::min(value, PERCENTAGE_CAP)});
}

// A skill already held is not appended again, so a repeated message leaves the list and the
// snapshot alone.
bool apply_skill_added(std::vector<std::uint8_t>& skills, std::uint8_t skill) {
  if (std::ranges::find(skills, skill) != skills.end()) return false;
  skills.push_back(skill);
  return true;
}

bool apply_skill_removed(std::vector<std::uint8_t>& skills, std::uint8_t skill) {
  const auto found = std::ranges::find(skills, skill);
  if (found == skills.end()) return false;
  skills.erase(found);
  return true;
}

// Two independent updates: the durability of the item in the inventory, and the info of the pet
// kept under the same box and slot. Either may apply without the other, and a slot found in
// neither place changes nothing.
bool apply_pet_info(world::World& world, const M::PetInfo& info) {
  bool changed = false;
  if (info.box_kind == INVENTORY_BOX && info.durability) {
    const auto item = world.inventory.find(info.slot);
    if (item != world.inventory.end() && item->second.durability != *info.durability) {
      // The entry is known to exist here, so the subscript only reaches it for writing and adds
      // none.
      proto::msg::ItemRecord& held = world.inventory[info.slot];
      held.durability = *info.durability;
      held.raw[DURABILITY_BYTE] = *info.durability;
      changed = true;
    }
  }
  if (const auto pet = world.pets.find({info.box_kind, info.slot}); pet != world.pets.end()) {
    world.pets.edit_at(pet)->second.info = info.info;
    changed = true;  // a fresh answer counts even when it says the same
  }
  return changed;
}

// The deadline of an effect timer message: the 16-bit wrap of the unit count is the game's own.
Session::Clock::time_point effect_deadline(std::uint16_t count, Session::Clock::time_point now) {
  // One count lasts 24 * 40 = 960 ms. Count 2730 gives 65520 units, the longest span, about 2621
  // s; count 2731 gives 65544, which wraps to 8 units, or 320 ms. The product is formed in 32
  // bits, so only the cast cuts it.
  const auto units = static_cast<std::uint16_t>(EFFECT_UNITS_PER_COUNT * count);
  return now + EFFECT_UNIT * units;
}

}  // namespace

namespace view {

// A value of 0 here does not mark the character dead; the alive flag is cleared by
// apply_own_death.
void on(Session& session, InWorld& in, const M::HpChanged& message) {
  publish_if(session, assign(in.world->counters.hp, message.hp));
}

void on(Session& session, InWorld& in, const M::MaxHpChanged& message) {
  publish_if(session, assign(in.world->counters.max_hp, message.max_hp));
}

void on(Session& session, InWorld& in, const M::MpChanged& message) {
  publish_if(session, assign(in.world->counters.mp, message.mp));
}

void on(Session& session, InWorld& in, const M::MaxMpChanged& message) {
  publish_if(session, assign(in.world->counters.max_mp, message.max_mp));
}

// Replaces the whole list. The comparison is sensitive to order, so the same skills in another
// order are published as a change.
void on(Session& session, InWorld& in, const M::SkillList& message) {
  publish_if(session, assign(in.world->learned_skills, message.skills));
}

void on(Session& session, InWorld& in, const M::SkillAdded& message) {
  publish_if(session, apply_skill_added(in.world->learned_skills, message.skill));
}

void on(Session& session, InWorld& in, const M::SkillRemoved& message) {
  publish_if(session, apply_skill_removed(in.world->learned_skills, message.skill));
}

void on(Session& session, InWorld& in, const M::KeySettings& message) {
  publish_if(session, assign(in.world->own.keys, message));
}

void on(Session& session, InWorld& in, const M::Percentage& message) {
  publish_if(session, apply_percentage(in.world->own, message.value));
}

// Kinds other than 0 leave the deadline untouched. The deadline is counted from the moment of
// handling, so each accepted message restarts it and is published without a comparison.
void on(Session& session, InWorld& in, const M::EffectTimer& timer) {
  if (timer.kind != 0) return;
  in.world->own.effect_deadline = effect_deadline(timer.value, session.now());
  session.publish_snapshot();
}

void on(Session& session, InWorld& in, const M::PetMode& mode) {
  in.world->pet_mode = world::PetMode{mode.target, mode.mode};
  session.publish_snapshot();
}

void on(Session& session, InWorld& in, const M::PetInfo& info) { publish_if(session, apply_pet_info(*in.world, info)); }

}  // namespace view

// The total stops at the 32-bit maximum instead of wrapping: at 4294967290 a gain of 10 finds room
// for 5 and ends at 4294967295. The event still reports the full 10.
void view::on(Session& session, InWorld&, const M::ExpGained& gained) {
  auto& experience = session.in_world()->world->counters.experience;
  const std::uint32_t room = std::numeric_limits<std::uint32_t>::max() - experience;
  experience += std::min<std::uint32_t>(gained.experience, room);
  session.publish_snapshot();
  session.emit_event(ClientEvent::ExpGained{gained.killed, gained.experience});
}

void view::on(Session& session, InWorld&, const M::LevelUp& level_up) {
  auto& counters = session.in_world()->world->counters;
  // Read before the overwrite, as the test for a real rise needs the former level.
  const std::uint16_t old_level = counters.level;
  counters.level = level_up.level;
  counters.free_points = level_up.free_points;
  counters.max_hp = level_up.max_hp;
  counters.max_mp = level_up.max_mp;
  // A message with the same or a lower level still updates the level, points and maxima, but
  // neither refills life and mana nor raises an event.
  const bool rose = level_up.level > old_level;
  if (rose) {
    counters.hp = counters.max_hp;
    counters.mp = counters.max_mp;
  }
  session.publish_snapshot();
  if (rose) session.emit_event(ClientEvent::LevelUp{level_up.level, level_up.free_points});
}

// The meaning of the value depends on the stat. For strength, agility and command it is the new
// stat itself; for vitality and energy it is the new maximum of life or mana, so the stat is
// counted up by one. Vitality 20 with value 150 gives vitality 21 and max_hp 150, with hp
// unchanged.
void view::on(Session& session, InWorld&, const M::PointAdded& added) {
  auto& in = *session.in_world();
  auto& counters = in.world->counters;
  if (counters.free_points > 0) --counters.free_points;
  using enum proto::msg::Stat;
  switch (added.stat) {
    case Strength: counters.strength = added.value; break;
    case Agility: counters.agility = added.value; break;
    case Vitality:
      ++counters.vitality;
      counters.max_hp = added.value;
      break;
    case Energy:
      ++counters.energy;
      counters.max_mp = added.value;
      break;
    case Command: counters.command = added.value; break;
    default: break;
  }
  (void)in.pending.pending_add_point.complete_if(added.stat, added.value);
  session.publish_snapshot();
}

// Both ObjectDied and ObjectsGone can lead here for one death; the alive flag lets the first call
// through and makes later ones do nothing, so Died is emitted once.
void Session::apply_own_death() {
  auto& in = *in_world();
  if (!in.world->own.alive) return;
  in.world->own.alive = false;
  in.world->counters.hp = 0;
  if (in.cast) {
    // Moved out before the reply is sent, so the session no longer holds a cast when its requester
    // is answered.
    PendingCast cast = std::move(*in.cast);
    in.cast.reset();
    cast.reply.send(std::unexpected(AttackError{AttackError::Dead}));
  }
  // The walk is taken out before the snapshot is published, but its reply waits until after the
  // Died event.
  std::optional<WalkState> walk = std::exchange(in.walk, std::nullopt);
  publish_snapshot();
  emit_event(ClientEvent::Died{});
  // The walk's halt waiters go with it unanswered.
  if (walk) walk->reply.send(std::unexpected(WalkError{WalkError::Dead}));
}

}  // namespace ovrid_client::client
