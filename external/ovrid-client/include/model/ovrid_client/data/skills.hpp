#pragma once
// The built-in skill tables: the skills the client casts with their ranges and areas, the assist
// (buff) skills of each class family, and the summons of the Elf.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "ovrid_client/class_byte.hpp"

namespace ovrid_client::data {

// Area kinds: 0 single target, 1 to 4 aimed areas, 5 around the caster.
struct SkillInfo {
  std::string_view name;
  std::uint16_t damage = 0;
  std::uint16_t mana = 0;
  std::uint8_t number = 0;
  std::uint8_t range = 0;
  std::uint8_t area_kind = 0;
  std::uint8_t area_size = 0;

  // The main table; skills 9, 10, 14, 40 and 41 live only in the caster-centred one.
  [[nodiscard]] static const SkillInfo* by_number(std::uint8_t number);
  [[nodiscard]] static const SkillInfo* caster_area(std::uint8_t number);
  // The caster-centred entry, else a main entry with an aimed area (kinds 1 to 4).
  [[nodiscard]] static const SkillInfo* area(std::uint8_t number);
};

// A buff cast on oneself or a friend; only its class family may cast it.
struct AssistSkill {
  std::string_view name;
  std::uint16_t mana = 0;
  std::uint8_t skill = 0;
  std::uint8_t class_family = 0;

  // The assist skill when it belongs to the class's family.
  [[nodiscard]] static const AssistSkill* for_class(std::uint8_t skill, ClassByte class_byte);
  friend constexpr bool operator==(const AssistSkill&, const AssistSkill&) = default;
};

[[nodiscard]] std::optional<std::string_view> assist_skill_name(std::uint8_t skill, ClassByte class_byte);
// The class's assist skills among the learned ones, in table order.
[[nodiscard]] std::vector<AssistSkill> available_assist_skills(ClassByte class_byte,
                                                               std::span<const std::uint8_t> learned);

// A creature the Elf may call.
struct Summon {
  std::string_view spell_name;
  std::string_view monster_name;
  std::uint16_t monster_class = 0;
  std::uint16_t mana = 0;
  std::uint16_t second_value = 0;  // carried, not read
  std::uint8_t skill = 0;

  [[nodiscard]] static const Summon* by_skill(std::uint8_t skill);
  [[nodiscard]] static const Summon* by_monster(std::uint16_t monster_class);
  friend constexpr bool operator==(const Summon&, const Summon&) = default;
};

inline constexpr std::uint8_t elf_family = 2;

// For an Elf, the summons among the learned skills, in table order; empty for other classes.
[[nodiscard]] std::vector<Summon> available_summons(ClassByte class_byte, std::span<const std::uint8_t> learned);

}  // namespace ovrid_client::data
