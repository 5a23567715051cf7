#pragma once
// The sounds of monsters by class: what they make on their own, when they attack and when they
// die, and how their idle and step sounds go while they walk.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace ovrid_gui::sound {

// File names relative to the sound folder, some with one subfolder ("w34/wq_idle1.wav").
struct MobSounds {
  std::span<const std::string_view> idle;
  std::span<const std::string_view> attack;
  std::optional<std::string_view> death;
};

// The built-in set of classes 0 to 360; none for an empty slot or a class above.
[[nodiscard]] std::optional<MobSounds> mob_sounds_by_id(std::uint16_t monster_class);

// The skeleton family's set, then the Verad Erizad monsters' sets, then the built-in table.
[[nodiscard]] std::optional<MobSounds> mob_sounds(std::uint16_t monster_class);

// The attack sounds; the skeletons' attack is their rattle alone. Empty without a set.
[[nodiscard]] std::span<const std::string_view> mob_attack_sounds(std::uint16_t monster_class);

struct MobWalkSounds {
  std::optional<std::string_view> step;  // with each of its steps
  std::uint8_t idle_chance = 16;         // an idle sound at one check in this many
  bool idle = false;                     // whether it makes idle sounds at all

  friend bool operator==(const MobWalkSounds&, const MobWalkSounds&) = default;
};

[[nodiscard]] MobWalkSounds mob_walk_sounds(std::uint16_t monster_class);

}  // namespace ovrid_gui::sound
