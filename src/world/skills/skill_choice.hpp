#pragma once
// The two skill choices. The attack skill is what the hunt fights with (none: the normal attack),
// handed over through the hunt-settings watch; the buff choice is what the player casts on demand:
// an assist skill, a summon or teleport. Both are remembered in the character's table and
// restored as soon as the character's skill lists hold them.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <variant>
#include <vector>

#include "world/gui_state.hpp"
#include "ovrid_client/client/snapshot.hpp"
#include "ovrid_client/data/skills.hpp"
#include "ovrid_client/world/inventory.hpp"

namespace ovrid_gui::world::skills {

using ovrid_client::client::OwnCharacter;
using ovrid_client::data::AssistSkill;
using ovrid_client::data::SkillInfo;
using ovrid_client::data::Summon;

inline constexpr std::uint8_t TELEPORT = 6;

namespace choice {
struct Attack {
  std::optional<std::uint8_t> skill;  // none: the normal attack
  friend bool operator==(const Attack&, const Attack&) = default;
};
struct Assist {
  AssistSkill record;
  friend bool operator==(const Assist&, const Assist&) = default;
};
struct Summon {
  ovrid_client::data::Summon record;
  friend bool operator==(const Summon&, const Summon&) = default;
};
struct Teleport {
  friend bool operator==(const Teleport&, const Teleport&) = default;
};
}  // namespace choice
using SkillChoice = std::variant<choice::Attack, choice::Assist, choice::Summon, choice::Teleport>;

struct SelfLists {
  std::vector<AssistSkill> assists;
  std::vector<Summon> summons;
  bool teleport = false;  // skill 6 is learned
};

// Saves the character's table; its failures are ignored.
using CharSaver = std::function<void(const config::Char&)>;

// The ten skill keys of digits 0 to 9; 0 is an empty key.
[[nodiscard]] std::array<std::uint8_t, 10> skill_keys(const OwnCharacter& own);

// A skill number's record: by number, else the caster-area one.
[[nodiscard]] const SkillInfo* skill_record(std::uint8_t number);
struct LearnedSkill {
  const SkillInfo* record = nullptr;
  std::uint8_t kind = 0;  // 1 found by number, 2 the caster-area record
};
[[nodiscard]] std::optional<LearnedSkill> learned_skill_record(const OwnCharacter& own, std::optional<std::uint8_t> skill);
// As learned_skill_record, and none while the mana does not cover the skill.
[[nodiscard]] std::optional<LearnedSkill> usable_skill_record(const OwnCharacter& own, std::optional<std::uint8_t> skill);
// The learned skills' records, by number, each number once.
[[nodiscard]] std::vector<SkillInfo> sorted_unique_skills(const OwnCharacter& own);

// The hunt's skill in the watch.
[[nodiscard]] std::optional<std::uint8_t> watched_attack(const world::GuiState& gui);

// Each frame: the attack list; restores a remembered skill and keeps the watch on a listed skill
// (or the lowest one when the player chose none).
std::vector<SkillInfo> attack_skills(world::GuiState& gui, const OwnCharacter& own);
// Each frame: the assist and summon lists; restores a remembered buff choice and drops one that
// left the lists.
SelfLists self_skills(world::GuiState& gui, const OwnCharacter& own);

void choose_skill(world::GuiState& gui, const SkillChoice& chosen, const CharSaver& save);
// The choice the digit's skill key picks, if any.
[[nodiscard]] std::optional<SkillChoice> skill_choice_of(std::uint8_t skill, const std::vector<SkillInfo>& attacks,
                                                         const SelfLists& self);
// Digit 0 to 9 (above 9 is a broken invariant).
void use_slot(world::GuiState& gui, const OwnCharacter& own, std::uint8_t digit, const CharSaver& save);

// The closed skill selector's text.
[[nodiscard]] std::string attack_skill_label(const world::GuiState& gui, const std::vector<SkillInfo>& attacks,
                                             const SelfLists& self, const ovrid_client::world::Inventory& inventory);
// The name a skill row shows, with its digit key in front when one holds it.
[[nodiscard]] std::string skill_key_label(const std::array<std::uint8_t, 10>& keys, std::string_view name, std::uint8_t skill);
// "冲击波" for skill 60 with a charging weapon in a hand, else the record's name ("普通攻击" for none).
[[nodiscard]] std::string skill_display_name(const SkillInfo* record, const ovrid_client::world::Inventory& inventory);

// The merle's stance name (stances 0 to 3) and its level text (" Lv" and the level, or empty).
[[nodiscard]] std::string_view merle_stance_name(std::uint8_t stance);
[[nodiscard]] std::string merle_level_text(const ovrid_client::world::PetTable& pets);

}  // namespace ovrid_gui::world::skills
