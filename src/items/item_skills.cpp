/*
 * Tells what an item teaches, what a skill is called, and which mana potion to drink before a
 * skill. Lessons come from a fixed table, except for the summoning orb, whose level selects a
 * summon. For potions, mana_potion_for_skill decides whether one is needed, and first_bag_item
 * then picks the slot. Nothing is stored between calls or changed in the inventory, which is
 * walked as a map ordered by slot.
 */
#include "items/item_skills.hpp"

#include <algorithm>
#include <array>

#include "items/item_bytes.hpp"

namespace ovrid_gui::items {

namespace {

namespace data = ovrid_client::data;

struct SkillItemRow {
  ItemCode code;
  SkillItem item;
};

// The energy stays 0 for every listed item. A mask of 9 is 8 + 1, so class families 0 and 3 may
// learn the skill; 10 is 8 + 2, for families 1 and 3.
constexpr SkillItem teaches(std::string_view name, std::uint8_t skill, std::uint8_t mask,
                            SkillItemTag tag = SkillItemTag::Teaches) {
  return {name, 0, skill, mask, tag};
}

// The summoning orb (12,11) is not listed: its level picks a summon.
// Book (15,16) teaches skill 26, the number of the heal orb's skill too; kept as listed.
constexpr std::array<SkillItemRow, 31> SKILL_ITEMS{{
    {{15, 0}, teaches("毒咒", 1, 9)},
    {{15, 1}, teaches("陨石", 2, 9)},
    {{15, 2}, teaches("掌心雷", 3, 1)},
    {{15, 3}, teaches("火球", 4, 9)},
    {{15, 4}, teaches("火龙", 5, 9)},
    {{15, 5}, teaches("瞬间移动", 6, 1)},
    {{15, 6}, teaches("冰封", 7, 9)},
    {{15, 7}, teaches("龙卷风", 8, 9)},
    {{15, 8}, teaches("黑龙波", 9, 9)},
    {{15, 9}, teaches("地狱火", 10, 9)},
    {{15, 10}, teaches("真空波", 11, 9)},
    {{15, 11}, teaches("极光", 12, 9)},
    {{15, 12}, teaches("爆炎", 13, 9)},
    {{15, 13}, teaches("毁灭烈焰", 14, 9)},
    {{15, 14}, teaches("小挪移", 15, 1)},
    {{15, 15}, teaches("守护之魂", 16, 1)},
    {{15, 16}, teaches("毒炎", 26, 1, SkillItemTag::TeachesPromoted)},
    {{15, 17}, teaches("暴风雪", 18, 1, SkillItemTag::TeachesPromoted)},
    {{15, 18}, teaches("星辰一怒", 40, 1, SkillItemTag::TeachesPromoted)},
    {{12, 7}, teaches("霹雳回旋斩", 41, 10)},
    {{12, 8}, teaches("治疗", 26, 4)},
    {{12, 9}, teaches("防御", 27, 4)},
    {{12, 10}, teaches("攻击", 28, 4)},
    {{12, 12}, teaches("雷霆裂闪", 42, 2)},
    {{12, 14}, teaches("生命之光", 48, 2)},
    {{12, 16}, teaches("玄月斩", 55, 8)},
    {{12, 19}, teaches("袭风刺", 43, 2)},
    {{12, 21}, teaches("星云火链", 61, 16)},
    {{12, 22}, teaches("星云召唤", 63, 16)},
    {{12, 23}, teaches("致命圣印", 64, 16)},
    {{12, 24}, teaches("圣极光", 65, 16)},
}};

constexpr ItemCode SUMMON_ORB{12, 11};
constexpr std::uint8_t SUMMON_ORB_MASK = 4;
// Orb levels 0 to 6 stand for skills 30 to 36 in turn.
constexpr std::uint8_t FIRST_SUMMON_SKILL = 30;
constexpr std::uint8_t LAST_SUMMON_LEVEL = 6;

constexpr std::uint8_t SHOCK_SKILL = 60;
constexpr std::string_view SHOCK_WAVE_NAME = "冲击波";
constexpr std::uint8_t SCEPTRE_GROUP = 2;

constexpr std::uint8_t FIRST_BAG_SLOT = 12;
constexpr std::uint8_t LAST_BAG_SLOT = 75;
// The order is the preference: a (14,6) in slot 70 is chosen over a (14,4) in slot 12.
constexpr std::array<ItemCode, 3> W_POTIONS{{{14, 6}, {14, 5}, {14, 4}}};

bool holds_skill_sceptre(const ovrid_client::world::Inventory& inventory, std::uint8_t slot) {
  const auto* item = ovrid_client::world::item_in(inventory, slot);
  return item != nullptr && item->group == SCEPTRE_GROUP && item->index >= 8 && item->index <= 12 && has_skill(*item);
}

}  // namespace

SkillItem skill_name_of_item(ItemCode code, std::uint8_t level) {
  if (code == SUMMON_ORB) {
    // The level is tested before the sum, so that a higher one neither asks for a skill past 36
    // nor wraps the byte: 30 + 230 would come out as 4.
    const auto* summon = level <= LAST_SUMMON_LEVEL
                             ? data::Summon::by_skill(static_cast<std::uint8_t>(FIRST_SUMMON_SKILL + level))
                             : nullptr;
    if (summon == nullptr) return {};
    // The summon's second value becomes the energy the orb asks for; item_table.cpp reads the same
    // value for the orb's requirement.
    return {summon->spell_name, summon->second_value, summon->skill, SUMMON_ORB_MASK, SkillItemTag::Teaches};
  }
  const auto row = std::ranges::find(SKILL_ITEMS, code, &SkillItemRow::code);
  return row == SKILL_ITEMS.end() ? SkillItem{} : row->item;
}

std::string_view skill_display_name(const data::SkillInfo& skill, const ovrid_client::world::Inventory& inventory) {
  // Slots 0 and 1 are both tried, so one sceptre with its skill bit is enough, in either of them.
  if (skill.number == SHOCK_SKILL && (holds_skill_sceptre(inventory, 0) || holds_skill_sceptre(inventory, 1))) {
    return SHOCK_WAVE_NAME;
  }
  return skill.name;
}

std::optional<std::uint8_t> first_bag_item(const ovrid_client::world::Inventory& inventory,
                                           std::span<const ItemCode> kinds) {
  // Kinds form the outer loop, so an earlier kind wins over a lower slot; within one kind the
  // lowest slot wins.
  for (const ItemCode kind : kinds) {
    // Starts at the first filled slot from 12 on and stops after 75, which relies on the inventory
    // being sorted by slot.
    for (auto it = inventory.lower_bound(FIRST_BAG_SLOT); it != inventory.end() && it->first <= LAST_BAG_SLOT; ++it) {
      if (it->second.code() == kind) return it->first;
    }
  }
  return std::nullopt;
}

std::optional<std::uint8_t> mana_potion_slot(const ovrid_client::world::Inventory& inventory) {
  return first_bag_item(inventory, W_POTIONS);
}

std::optional<std::uint8_t> mana_potion_for_skill(bool enabled, std::uint8_t skill,
                                                  const ovrid_client::client::OwnCharacter& own,
                                                  const ovrid_client::world::Inventory& inventory) {
  if (!enabled || std::ranges::find(own.learned_skills, skill) == own.learned_skills.end()) return std::nullopt;
  // When there is a caster_area entry, its mana cost is the one compared below; the entry by
  // number is only the fallback.
  const data::SkillInfo* info = data::SkillInfo::caster_area(skill);
  if (info == nullptr) info = data::SkillInfo::by_number(skill);
  // A cost of 50 with 30 mana of at most 100 asks for a potion. With exactly 50 mana the skill can
  // be paid already, and with a maximum of 40 no potion would be enough.
  if (info == nullptr || info->mana <= own.mp || info->mana > own.max_mp) return std::nullopt;
  return mana_potion_slot(inventory);
}

}  // namespace ovrid_gui::items
