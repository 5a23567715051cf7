/*
 * Decides from the world state whether an attack, buff or summon may go out, without changing that
 * state: mana is compared, not spent. For an attack, check_skill_use tests life and walking, then
 * visits the spec with SpecCheck, which finds the skill record, tests learning and mana, and
 * yields the tile aimed at. SkillOf and NumberOf visit the same spec for its record and number
 * without testing anything. Each kind of spec has its own record lookup, and SpecCheck and SkillOf
 * must agree on it, or a swing would be checked against one record and carried out with another.
 */
#include "session/combat/skill_checks.hpp"

#include <algorithm>
#include <variant>
#include <vector>

namespace ovrid_client::client::session {
namespace {

constexpr std::uint8_t ELF_PLAIN_RANGE = 9;
constexpr std::uint8_t PLAIN_RANGE = 2;
constexpr std::uint8_t AIMED_AT_TILE = 4;

using Checked = std::expected<CheckedTile, AttackError>;

bool learned(const world::World& world, std::uint8_t skill) {
  return std::ranges::find(world.learned_skills, skill) != world.learned_skills.end();
}

// Known, learned and paid for: the refusal, else none.
std::optional<AttackErrorKind> unusable(const world::World& world, const data::SkillInfo* info, std::uint8_t skill) {
  // The null test must come first, as the mana line reads the record. A skill without a record and
  // one not learned get the same refusal. Mana equal to the cost is enough: 20 against a cost of
  // 20 passes.
  if (info == nullptr || !learned(world, skill)) return AttackError::NoSuchSkill;
  if (world.counters.mp < info->mana) return AttackError::NotEnoughMp;
  return std::nullopt;
}

// The target's tile, sought among the monsters first; NPCs and owned objects are not fought.
Checked target_in_range(const world::World& world, ObjectId target, std::uint8_t range) {
  region::TilePos tile;
  if (const world::Monster* monster = world.monster(target)) {
    // A monster that has an owner is refused with the same error as an NPC, before its distance is
    // looked at.
    if (monster->is_npc || monster->owner) return std::unexpected(AttackError{AttackError::TargetIsNpc});
    tile = {monster->map, monster->x, monster->y};
  } else if (const world::Player* player = world.player(target)) {
    tile = {player->map, player->x, player->y};
  } else {
    return std::unexpected(AttackError{AttackError::TargetNotInView});
  }
  if (!region::within_circle(own_tile(world), tile, range)) {
    return std::unexpected(AttackError{AttackError::TargetOutOfReach});
  }
  return tile;
}

struct SpecCheck {
  const world::World& world;

  Checked operator()(const AttackSpec::Plain& plain) const {
    // A plain attack needs no skill or mana; its reach depends on the class family alone, 9 for an
    // elf and 2 for the others.
    const bool elf = class_family(world.counters.class_byte) == data::elf_family;
    return target_in_range(world, plain.target, elf ? ELF_PLAIN_RANGE : PLAIN_RANGE);
  }
  Checked operator()(const AttackSpec::OnTarget& on) const {
    const data::SkillInfo* info = data::SkillInfo::by_number(on.skill);
    // Passing this test also proves that info is not null, which the range read below relies on.
    if (const auto refusal = unusable(world, info, on.skill)) return std::unexpected(AttackError{*refusal});
    return target_in_range(world, on.target, info->range);
  }
  Checked operator()(const AttackSpec::CasterArea& area) const {
    const data::SkillInfo* info = data::SkillInfo::caster_area(area.skill);
    if (const auto refusal = unusable(world, info, area.skill)) return std::unexpected(AttackError{*refusal});
    // An empty tile is a success here, not a refusal: an unaimed skill has no target to look up,
    // so view and range are not tested.
    if (!area.aimed) return std::nullopt;
    return target_in_range(world, area.target, info->range);
  }
  Checked operator()(const AttackSpec::AtTile& at) const {
    const data::SkillInfo* info = data::SkillInfo::area(at.skill);
    if (const auto refusal = unusable(world, info, at.skill)) return std::unexpected(AttackError{*refusal});
    // The spec gives only x and y, so the tile is taken to lie on the character's own map.
    const region::TilePos tile{world.own.map, at.x, at.y};
    // Only this area kind is held to the skill's range; for the other kinds any chosen tile passes
    // once the skill is usable.
    if (info->area_kind == AIMED_AT_TILE && !region::within_circle(own_tile(world), tile, info->range)) {
      return std::unexpected(AttackError{AttackError::TargetOutOfReach});
    }
    return tile;
  }
};

// Null stands for a plain attack, but also for a skill number with no record in the lookup, so
// callers that have not run check_skill_use cannot tell the two apart.
struct SkillOf {
  const data::SkillInfo* operator()(const AttackSpec::Plain&) const { return nullptr; }
  const data::SkillInfo* operator()(const AttackSpec::OnTarget& on) const { return data::SkillInfo::by_number(on.skill); }
  const data::SkillInfo* operator()(const AttackSpec::CasterArea& area) const {
    return data::SkillInfo::caster_area(area.skill);
  }
  const data::SkillInfo* operator()(const AttackSpec::AtTile& at) const { return data::SkillInfo::area(at.skill); }
};

struct NumberOf {
  std::optional<std::uint8_t> operator()(const AttackSpec::Plain&) const { return std::nullopt; }
  std::optional<std::uint8_t> operator()(const AttackSpec::OnTarget& on) const { return on.skill; }
  std::optional<std::uint8_t> operator()(const AttackSpec::CasterArea& area) const { return area.skill; }
  std::optional<std::uint8_t> operator()(const AttackSpec::AtTile& at) const { return at.skill; }
};

}  // namespace

region::TilePos own_tile(const world::World& world) { return {world.own.map, world.own.x, world.own.y}; }

std::expected<CheckedTile, AttackError> check_skill_use(const world::World& world, bool walking,
                                                        const AttackSpec& spec) {
  // Death is reported ahead of walking, and both ahead of any fault in the spec itself.
  if (!world.own.alive) return std::unexpected(AttackError{AttackError::Dead});
  if (walking) return std::unexpected(AttackError{AttackError::Walking});
  return std::visit(SpecCheck{world}, spec.value);
}

const data::SkillInfo* swing_skill(const AttackSpec& spec) { return std::visit(SkillOf{}, spec.value); }

std::optional<std::uint8_t> swing_skill_number(const AttackSpec& spec) { return std::visit(NumberOf{}, spec.value); }

std::expected<void, AttackError> check_buff_cast(const world::World& world, ObjectId own_id, std::uint8_t skill,
                                                 ObjectId target) {
  if (!world.own.alive) return std::unexpected(AttackError{AttackError::Dead});
  // The lookup depends on the class byte as well as the skill, so a buff foreign to the class ends
  // as NoSuchSkill even when it is in the learned list.
  const data::AssistSkill* buff = data::AssistSkill::for_class(skill, world.counters.class_byte);
  if (buff == nullptr || !learned(world, skill)) return std::unexpected(AttackError{AttackError::NoSuchSkill});
  if (world.counters.mp < buff->mana) return std::unexpected(AttackError{AttackError::NotEnoughMp});
  // A cast on oneself ends here, after the mana test, since it needs neither an entry in view nor
  // a distance.
  if (target == own_id) return {};

  region::TilePos tile;
  if (const world::Player* player = world.player(target)) {
    // Players are sought first, the reverse of target_in_range, and a monster counts only if it
    // came from the summons; any other is answered as not in view.
    tile = {player->map, player->x, player->y};
  } else if (const world::Monster* monster = world.monster(target); monster && monster->from_summons) {
    tile = {monster->map, monster->x, monster->y};
  } else {
    return std::unexpected(AttackError{AttackError::TargetNotInView});
  }
  if (!region::within_circle(own_tile(world), tile, BUFF_RANGE)) {
    return std::unexpected(AttackError{AttackError::TargetOutOfReach});
  }
  return {};
}

std::expected<void, AttackError> check_summon(const world::World& world, std::uint8_t skill) {
  if (!world.own.alive) return std::unexpected(AttackError{AttackError::Dead});
  // Only an Elf has summons; the list is empty for every other class.
  const std::vector<data::Summon> known = data::available_summons(world.counters.class_byte, world.learned_skills);
  const auto entry = std::ranges::find(known, skill, &data::Summon::skill);
  if (entry == known.end()) return std::unexpected(AttackError{AttackError::NoSuchSkill});

  // A summon already out needs no mana to be called again.
  const bool out = std::ranges::any_of(world.life_bars, [&](const world::LifeBarEntry& bar) {
    return bar.second == entry->monster_class;
  });
  // Mana is waived in two cases: a life bar shows this summon's monster class, or there are no
  // life bars but a percentage is set. With a percentage of 60 and no bars, 0 mana passes; with
  // only a bar of another class, the cost must be met.
  if (out || (world.life_bars.empty() && world.own.percentage)) return {};
  if (world.counters.mp < entry->mana) return std::unexpected(AttackError{AttackError::NotEnoughMp});
  return {};
}

}  // namespace ovrid_client::client::session
