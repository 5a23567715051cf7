/*
 * Settles how one pass of a hunt attacks. preferred_attack goes by the setting and the learned
 * skills, affordable_attack and wants_mana_potion weigh its mana cost, and weapon_refusal and
 * attack_reach judge whichever attack results. A null skill stands for the basic attack, so the
 * functions that take an attack test it before reading the skill.
 */
#include "hunt/attack_choice.hpp"

#include <algorithm>

#include "casts/cast_forms.hpp"
#include "items/item_skills.hpp"

namespace ovrid_gui::hunt {

namespace data = ovrid_client::data;

namespace {

constexpr std::uint8_t BASIC_REACH = 2;
constexpr std::uint8_t ARCHER_REACH = 9;
constexpr std::uint8_t ARCHER_FAMILY = 2;

}  // namespace

HuntAttack preferred_attack(const HuntSettings& settings, const ovrid_client::client::OwnCharacter& own) {
  if (!settings.skill_chosen || std::ranges::find(own.learned_skills, settings.skill) == own.learned_skills.end()) {
    return {};
  }
  if (const data::SkillInfo* single = data::SkillInfo::by_number(settings.skill)) {
    return {AttackKind::SingleTarget, single};
  }
  if (const data::SkillInfo* around = data::SkillInfo::caster_area(settings.skill)) {
    return {AttackKind::CasterArea, around};
  }
  return {};
}

HuntAttack affordable_attack(const HuntAttack& preferred, const ovrid_client::client::OwnCharacter& own) {
  // A skill that costs 20 is kept at 20 mana and gives way to the basic attack at 19.
  if (preferred.skill == nullptr || preferred.skill->mana > own.mp) return {};
  return preferred;
}

std::optional<items::RangedRefusal> weapon_refusal(const HuntAttack& attack, const items::WeaponPair& weapons) {
  if (attack.skill == nullptr) return items::ranged_attack_refusal(std::nullopt, weapons);
  const auto cast = casts::skill_cast(attack.skill->number);
  // A skill without a cast entry goes in with NO_CAST, so it is still judged as a skill and not as
  // the basic attack.
  const items::SkillAttack skill{attack.skill->name, attack.skill->number, cast ? cast->kind : casts::NO_CAST};
  return items::ranged_attack_refusal(skill, weapons);
}

bool wants_mana_potion(const HuntAttack& preferred, const ovrid_client::client::OwnCharacter& own) {
  return preferred.skill != nullptr && own.mp < preferred.skill->mana && own.max_mp >= preferred.skill->mana;
}

std::uint8_t attack_reach(const HuntAttack& attack, ovrid_client::ClassByte class_byte) {
  if (attack.skill != nullptr) return attack.skill->range;
  return ovrid_client::class_family(class_byte) == ARCHER_FAMILY ? ARCHER_REACH : BASIC_REACH;
}

}  // namespace ovrid_gui::hunt
