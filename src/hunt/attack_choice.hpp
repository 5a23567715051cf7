#pragma once
// How a hunt attacks: the basic attack or the skill the player chose, whether the weapons allow
// it, the mana potion it wants first, and its reach.

#include <cstdint>
#include <optional>

#include "hunt/settings.hpp"
#include "items/weapons.hpp"
#include "ovrid_client/client/snapshot.hpp"
#include "ovrid_client/data/skills.hpp"

namespace ovrid_gui::hunt {

enum class AttackKind : std::uint8_t { Basic, SingleTarget, CasterArea };

struct HuntAttack {
  AttackKind kind = AttackKind::Basic;
  const ovrid_client::data::SkillInfo* skill = nullptr;  // null for the basic attack
  friend bool operator==(const HuntAttack&, const HuntAttack&) = default;
};

// The chosen skill when the character has learned it and a table holds it (the single-target
// table first), else the basic attack.
[[nodiscard]] HuntAttack preferred_attack(const HuntSettings& settings, const ovrid_client::client::OwnCharacter& own);

// The preferred skill while the mana lasts for it, else the basic attack.
[[nodiscard]] HuntAttack affordable_attack(const HuntAttack& preferred, const ovrid_client::client::OwnCharacter& own);

// Why the weapons held cannot make this attack; none when they can.
[[nodiscard]] std::optional<items::RangedRefusal> weapon_refusal(const HuntAttack& attack,
                                                                 const items::WeaponPair& weapons);

// Whether a potion would help: the skill costs more mana than the character has, not more than it
// can hold.
[[nodiscard]] bool wants_mana_potion(const HuntAttack& preferred, const ovrid_client::client::OwnCharacter& own);

// 2 tiles for the basic attack (9 for the Elf's family), the skill's range for a skill.
[[nodiscard]] std::uint8_t attack_reach(const HuntAttack& attack, ovrid_client::ClassByte class_byte);

}  // namespace ovrid_gui::hunt
