/*
 * Keeps the attack and buff choices consistent between the learned skills, the hunt-settings
 * watch, the HUD state and the character's table. attack_skills and self_skills rebuild the lists
 * from the learned skills, restore a pending choice once its skill is listed and drop a choice
 * that is no longer there. Rows and digit keys both end in choose_skill, which records the pick
 * and saves it. A buff pick leaves the hunt's skill alone, while an attack pick clears the buff.
 * The label functions only read this state.
 */
#include "world/skills/skill_choice.hpp"

#include <algorithm>
#include <cstdlib>

#include "items/item_skills.hpp"

namespace ovrid_gui::world::skills {
namespace {

using ovrid_client::data::AssistSkill;

// g++ 12 has no std::ranges::contains.
template <class Range, class Value, class Projection = std::identity>
bool contains(const Range& range, const Value& value, Projection projection = {}) {
  return std::ranges::find(range, value, projection) != std::ranges::end(range);
}

constexpr std::string_view NORMAL_ATTACK = "普通攻击";
constexpr std::string_view TELEPORT_NAME = "瞬间移动";
constexpr std::uint8_t MERLE_SLOT = 1;

// Skill 9 becomes {true, 9} and no skill becomes {false, 0}; watched_attack does the reverse.
hunt::HuntSettings settings_of(std::optional<std::uint8_t> skill) { return {skill.has_value(), skill.value_or(0)}; }

void publish(world::GuiState& gui, std::optional<std::uint8_t> skill) { gui.hunt_settings_watch.publish(settings_of(skill)); }

bool learned(const OwnCharacter& own, std::uint8_t skill) { return contains(own.learned_skills, skill); }

bool in_self_lists(const SelfLists& self, std::uint8_t skill) {
  return contains(self.assists, skill, &AssistSkill::skill) ||
         contains(self.summons, skill, &Summon::skill) || (skill == TELEPORT && self.teleport);
}

// An empty result tells choose_skill that the variant holds an Attack. A new kind of buff choice
// must be added here, or the std::get there throws.
std::optional<std::uint8_t> buff_number(const SkillChoice& chosen) {
  if (const auto* assist = std::get_if<choice::Assist>(&chosen)) return assist->record.skill;
  if (const auto* summon = std::get_if<choice::Summon>(&chosen)) return summon->record.skill;
  if (std::holds_alternative<choice::Teleport>(chosen)) return TELEPORT;
  return std::nullopt;
}

}  // namespace

std::array<std::uint8_t, 10> skill_keys(const OwnCharacter& own) {
  std::array<std::uint8_t, 10> keys{};
  std::ranges::copy(own.key_settings.block, keys.begin());
  // The tail packs the last two digits with the low byte first: 0x0605 puts skill 5 on digit 8 and
  // skill 6 on digit 9.
  keys[8] = static_cast<std::uint8_t>(own.key_settings.tail & 0xFF);
  keys[9] = static_cast<std::uint8_t>(own.key_settings.tail >> 8);
  return keys;
}

const SkillInfo* skill_record(std::uint8_t number) {
  if (const SkillInfo* record = SkillInfo::by_number(number)) return record;
  return SkillInfo::caster_area(number);
}

std::optional<LearnedSkill> learned_skill_record(const OwnCharacter& own, std::optional<std::uint8_t> skill) {
  if (!skill || !learned(own, *skill)) return std::nullopt;
  // The lookup by number comes first, so a skill that has both records is reported as kind 1.
  if (const SkillInfo* record = SkillInfo::by_number(*skill)) return LearnedSkill{record, 1};
  if (const SkillInfo* record = SkillInfo::caster_area(*skill)) return LearnedSkill{record, 2};
  return std::nullopt;
}

std::optional<LearnedSkill> usable_skill_record(const OwnCharacter& own, std::optional<std::uint8_t> skill) {
  auto found = learned_skill_record(own, skill);
  // Mana equal to the cost is enough: a skill costing 30 is usable at 30 mana and not at 29.
  if (found && found->record->mana > own.mp) return std::nullopt;
  return found;
}

std::vector<SkillInfo> sorted_unique_skills(const OwnCharacter& own) {
  std::vector<SkillInfo> list;
  for (const std::uint8_t number : own.learned_skills) {
    // Learned numbers without either record, such as skills that are no attack, are left out of
    // the list.
    if (const SkillInfo* record = skill_record(number)) list.push_back(*record);
  }
  // unique only drops equal neighbours, so the sort has to come first: learned 9, 4, 9 becomes 4,
  // 9, 9 and then 4, 9. The lowest number in front is also what attack_skills falls back to.
  std::ranges::stable_sort(list, {}, &SkillInfo::number);
  const auto [first, last] = std::ranges::unique(list, {}, &SkillInfo::number);
  list.erase(first, last);
  return list;
}

std::optional<std::uint8_t> watched_attack(const world::GuiState& gui) {
  const hunt::HuntSettings settings = gui.hunt_settings_watch.current();
  // The skill field is 0 here and means nothing without the flag.
  if (!settings.skill_chosen) return std::nullopt;
  return settings.skill;
}

std::vector<SkillInfo> attack_skills(world::GuiState& gui, const OwnCharacter& own) {
  world::SkillChoices& choices = gui.hud.skills;
  std::vector<SkillInfo> list = sorted_unique_skills(own);
  const auto listed = [&](std::uint8_t skill) { return contains(list, skill, &SkillInfo::number); };
  // A remembered skill waits in pending_skill until the list holds it, which may take several
  // frames. 0 stands for the normal attack, which needs no list entry and is restored at once.
  if (const auto remembered = choices.pending_skill; remembered && (*remembered == 0 || listed(*remembered))) {
    choices.pending_skill.reset();
    publish(gui, *remembered == 0 ? std::nullopt : remembered);
    // Counts as the player's own choice, so the fallback below does not replace it.
    choices.attack_chosen = true;
  }
  // Read only after the restore, which may just have published another skill.
  const auto watched = watched_attack(gui);
  // A chosen normal attack has no watched number and survives while the list has entries; a chosen
  // skill that is no longer listed does not.
  if (list.empty() || (watched && !listed(*watched))) choices.attack_chosen = false;
  if (!choices.attack_chosen) {
    const auto fallback = list.empty() ? std::nullopt : std::optional<std::uint8_t>(list.front().number);
    // Without a choice the watch follows the lowest listed skill, 4 for a list of 4 and 9, or the
    // normal attack for an empty list. Comparing first avoids publishing the same settings again
    // on each call.
    if (fallback != watched) publish(gui, fallback);
  }
  return list;
}

SelfLists self_skills(world::GuiState& gui, const OwnCharacter& own) {
  world::SkillChoices& choices = gui.hud.skills;
  SelfLists self{ovrid_client::data::available_assist_skills(own.class_byte, own.learned_skills),
                 ovrid_client::data::available_summons(own.class_byte, own.learned_skills), learned(own, TELEPORT)};
  if (const auto remembered = choices.pending_buff; remembered && in_self_lists(self, *remembered)) {
    choices.pending_buff.reset();
    choices.buff_choice = remembered;
  }
  // Only the HUD's choice is dropped; the buff in the character's table stays as it was.
  if (choices.buff_choice && !in_self_lists(self, *choices.buff_choice)) choices.buff_choice.reset();
  return self;
}

void choose_skill(world::GuiState& gui, const SkillChoice& chosen, const CharSaver& save) {
  world::SkillChoices& choices = gui.hud.skills;
  config::Char& table = gui.character.table;
  if (const auto buff = buff_number(chosen)) {
    // Picking the current buff again changes nothing and saves nothing.
    if (choices.buff_choice == buff) return;
    choices.buff_choice = buff;
    // A remembered buff still waiting would replace this pick as soon as the lists held it.
    choices.pending_buff.reset();
    table.buff = buff;
  } else {
    const auto skill = std::get<choice::Attack>(chosen).skill;
    publish(gui, skill);
    choices.attack_chosen = true;
    // The buff goes with an attack pick because the label and the row marks put a buff before the
    // attack.
    choices.buff_choice.reset();
    choices.pending_skill.reset();
    choices.pending_buff.reset();
    // The table has no empty skill, so the normal attack is stored as 0, the same value
    // attack_skills accepts from pending_skill.
    table.skill = skill.value_or(0);
    table.buff.reset();
  }
  // Both branches end here, so the settings' copy and the saved table carry the same pair. The
  // saver may be empty, and calling an empty std::function would throw.
  gui.settings.skill = table.skill;
  gui.settings.buff = table.buff;
  if (save) save(table);
}

std::optional<SkillChoice> skill_choice_of(std::uint8_t skill, const std::vector<SkillInfo>& attacks, const SelfLists& self) {
  if (skill == 0) return std::nullopt;
  // The attack list is searched first, so a number that is also an assist or a summon is picked as
  // an attack.
  if (contains(attacks, skill, &SkillInfo::number)) return choice::Attack{skill};
  if (const auto it = std::ranges::find(self.assists, skill, &AssistSkill::skill); it != self.assists.end()) {
    return choice::Assist{*it};
  }
  if (const auto it = std::ranges::find(self.summons, skill, &Summon::skill); it != self.summons.end()) {
    return choice::Summon{*it};
  }
  if (skill == TELEPORT && self.teleport) return choice::Teleport{};
  return std::nullopt;
}

void use_slot(world::GuiState& gui, const OwnCharacter& own, std::uint8_t digit, const CharSaver& save) {
  if (digit > 9) std::abort();  // a broken invariant: the crash hook reports it
  const std::uint8_t key = skill_keys(own)[digit];
  if (key == 0) return;
  // Building the lists also runs their restore and fallback steps, so the key is matched against
  // the skills of this moment. A key whose skill is in none of them does nothing.
  const auto attacks = attack_skills(gui, own);
  const auto self = self_skills(gui, own);
  if (const auto chosen = skill_choice_of(key, attacks, self)) choose_skill(gui, *chosen, save);
}

std::string skill_display_name(const SkillInfo* record, const ovrid_client::world::Inventory& inventory) {
  if (record == nullptr) return std::string(NORMAL_ATTACK);
  return std::string(items::skill_display_name(*record, inventory));
}

std::string attack_skill_label(const world::GuiState& gui, const std::vector<SkillInfo>& attacks, const SelfLists& self,
                               const ovrid_client::world::Inventory& inventory) {
  // A buff choice is shown before the attack. One missing from the given lists falls through to
  // the watched attack, and an unlisted attack to the normal one.
  if (const auto buff = gui.hud.skills.buff_choice) {
    if (*buff == TELEPORT) return std::string(TELEPORT_NAME);
    if (const auto it = std::ranges::find(self.assists, *buff, &AssistSkill::skill); it != self.assists.end()) {
      return std::string(it->name);
    }
    if (const auto it = std::ranges::find(self.summons, *buff, &Summon::skill); it != self.summons.end()) {
      return std::string(it->spell_name);
    }
  }
  if (const auto watched = watched_attack(gui)) {
    if (const auto it = std::ranges::find(attacks, *watched, &SkillInfo::number); it != attacks.end()) {
      return skill_display_name(&*it, inventory);
    }
  }
  return std::string(NORMAL_ATTACK);
}

std::string skill_key_label(const std::array<std::uint8_t, 10>& keys, std::string_view name, std::uint8_t skill) {
  // Empty keys hold 0, so without this check the normal attack would be shown with the digit of
  // the first empty key.
  if (skill != 0) {
    for (std::size_t digit = 0; digit < keys.size(); ++digit) {
      // The lowest digit wins: a skill on digits 2 and 5 is shown with "(2) " in front.
      if (keys[digit] == skill) return "(" + std::to_string(digit) + ") " + std::string(name);
    }
  }
  return std::string(name);
}

std::string_view merle_stance_name(std::uint8_t stance) {
  static constexpr std::array<std::string_view, 4> NAMES{"基本动作", "随机自动攻击", "与主人一同攻击", "目标攻击"};
  return stance < NAMES.size() ? NAMES[stance] : std::string_view{};
}

std::string merle_level_text(const ovrid_client::world::PetTable& pets) {
  const auto found = pets.find({0, MERLE_SLOT});
  // The info may be absent even when the pet is listed; the label then goes without a level.
  if (found == pets.end() || !found->second.info) return {};
  return " Lv" + std::to_string(*found->second.info);
}

}  // namespace ovrid_gui::world::skills
