/*
 * Holds the fixed tables of skills, assist skills and summons and answers lookups in them.
 * Searches by one key go through find_in and return pointers into constant tables, so the results
 * stay valid for the whole run, or null when nothing matches. The functions that list what a
 * character can use return copies instead, filtered by class family and learned skills.
 */
#include "ovrid_client/data/skills.hpp"

#include <algorithm>
#include <type_traits>

namespace ovrid_client::data {

namespace {

// name, damage, mana, number, range, area kind, area size
constexpr std::array<SkillInfo, 22> main_skills{{
    {"毒咒", 12, 42, 1, 6, 0, 0},      {"陨石", 21, 12, 2, 6, 0, 0},        {"掌心雷", 17, 15, 3, 6, 0, 0},
    {"火球", 8, 3, 4, 6, 0, 0},        {"火龙", 25, 50, 5, 6, 4, 2},        {"冰封", 10, 38, 7, 6, 0, 0},
    {"龙卷风", 35, 60, 8, 6, 1, 0},    {"极光", 80, 140, 12, 6, 1, 0},      {"爆炎", 70, 150, 13, 3, 4, 2},
    {"能量球", 3, 1, 17, 6, 0, 0},     {"地裂斩", 0, 9, 19, 3, 0, 0},       {"牙突刺", 0, 9, 20, 2, 0, 0},
    {"升龙击", 0, 8, 21, 2, 0, 0},     {"旋风斩", 0, 9, 22, 2, 0, 0},       {"天地十字剑", 0, 10, 23, 2, 0, 0},
    {"多重箭", 0, 5, 24, 6, 3, 0},     {"袭风刺", 70, 15, 43, 2, 0, 0},     {"玄月斩", 80, 15, 55, 2, 2, 0},
    {"天雷闪", 0, 15, 56, 5, 1, 0},    {"冲击", 10, 10, 60, 4, 0, 0},       {"星云火链", 100, 25, 61, 6, 0, 0},
    {"圣极光", 250, 100, 65, 10, 0, 0},
}};

// Kept apart from main_skills, with no number in common, so by_number does not find these; area
// looks in both tables.
constexpr std::array<SkillInfo, 5> caster_skills{{
    {"黑龙波", 45, 90, 9, 6, 5, 0},
    {"地狱火", 120, 160, 10, 3, 5, 0},
    {"毁灭烈焰", 100, 200, 14, 3, 5, 0},
    {"星辰一怒", 0, 180, 40, 6, 0, 0},
    {"霹雳回旋斩", 0, 10, 41, 2, 0, 0},
}};

constexpr std::array<AssistSkill, 5> assist_skills{{
    {"治疗", 20, 26, 2},
    {"防御", 30, 27, 2},
    {"攻击", 40, 28, 2},
    {"守护之魂", 70, 16, 0},
    {"生命之光", 22, 48, 1},
}};

constexpr std::array<Summon, 7> summons{{
    {"召唤 哥布林", "小哥布林", 26, 40, 90, 30},
    {"召唤 石巨人", "石巨人", 32, 70, 170, 31},
    {"召唤 暗杀者", "暗杀者", 21, 110, 190, 32},
    {"召唤 雪人王", "雪人王", 20, 160, 230, 33},
    {"召唤 暗黑骑士", "暗黑骑士", 10, 200, 250, 34},
    {"召唤 守护兽图卡", "守护兽图卡", 150, 250, 260, 35},
    {"召唤 黄金斗士", "黄金斗士", 151, 350, 280, 36},
}};

// Searches a table in order for the first entry whose given member equals the key. The
// type_identity wrapper keeps the key out of deduction, so the member's type decides and the
// argument is converted to it.
template <class Table, class Key>
auto* find_in(const Table& table, Key Table::value_type::*field, std::type_identity_t<Key> key) {
  const auto found = std::ranges::find(table, key, field);
  return found == table.end() ? nullptr : &*found;
}

bool is_learned(std::span<const std::uint8_t> learned, std::uint8_t skill) {
  return std::ranges::find(learned, skill) != learned.end();
}

}  // namespace

const SkillInfo* SkillInfo::by_number(std::uint8_t number) { return find_in(main_skills, &SkillInfo::number, number); }

const SkillInfo* SkillInfo::caster_area(std::uint8_t number) {
  return find_in(caster_skills, &SkillInfo::number, number);
}

const SkillInfo* SkillInfo::area(std::uint8_t number) {
  // A caster skill is returned whatever its area kind, even number 40 with kind 0. A main skill
  // needs a kind from 1 to 4: number 5 with kind 4 is returned, number 1 with kind 0 gives null.
  if (const SkillInfo* caster = caster_area(number)) return caster;
  const SkillInfo* main = by_number(number);
  return main != nullptr && main->area_kind >= 1 && main->area_kind <= 4 ? main : nullptr;
}

const AssistSkill* AssistSkill::for_class(std::uint8_t skill, ClassByte class_byte) {
  const AssistSkill* found = find_in(assist_skills, &AssistSkill::skill, skill);
  // The function is written with its namespace because the plain name would find the member of
  // AssistSkill here.
  return found != nullptr && found->class_family == ovrid_client::class_family(class_byte) ? found : nullptr;
}

std::optional<std::string_view> assist_skill_name(std::uint8_t skill, ClassByte class_byte) {
  const AssistSkill* found = AssistSkill::for_class(skill, class_byte);
  if (found == nullptr) return std::nullopt;
  return found->name;
}

// The result follows the order of the table, not that of the learned skills, and is empty when
// nothing has been learned.
std::vector<AssistSkill> available_assist_skills(ClassByte class_byte, std::span<const std::uint8_t> learned) {
  std::vector<AssistSkill> available;
  for (const AssistSkill& assist : assist_skills) {
    if (assist.class_family == class_family(class_byte) && is_learned(learned, assist.skill)) {
      available.push_back(assist);
    }
  }
  return available;
}

const Summon* Summon::by_skill(std::uint8_t skill) { return find_in(summons, &Summon::skill, skill); }

const Summon* Summon::by_monster(std::uint16_t monster_class) {
  return find_in(summons, &Summon::monster_class, monster_class);
}

std::vector<Summon> available_summons(ClassByte class_byte, std::span<const std::uint8_t> learned) {
  std::vector<Summon> available;
  // Other class families get an empty list even if a summon's skill number is among those learned.
  if (class_family(class_byte) != elf_family) return available;
  for (const Summon& summon : summons) {
    if (is_learned(learned, summon.skill)) available.push_back(summon);
  }
  return available;
}

}  // namespace ovrid_client::data
