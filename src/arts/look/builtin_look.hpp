#pragma once
// How the built-in looks are written down: a name, the picture with its palette, and the attack of
// the looks that fight. The pictures themselves are written in
// the text files of arts/pictures/, which the build packs into arts/builtin_pictures.hpp.

#include <optional>
#include <span>
#include <string_view>

#include "arts/look/look.hpp"

namespace ovrid_gui::arts {

struct BuiltinLook {
  std::string_view name;
  Look look;
  std::optional<LookAttack> attack;  // none for NPC looks
};

[[nodiscard]] constexpr LookAttack over(std::span<const CellRect> part, Grip grip,
                                        std::optional<char> under = std::nullopt) {
  return {AttackKind::Over, part, grip, under};
}
[[nodiscard]] constexpr LookAttack up(std::span<const CellRect> part, Grip grip,
                                      std::optional<char> under = std::nullopt) {
  return {AttackKind::Up, part, grip, under};
}
[[nodiscard]] constexpr LookAttack shoot(std::span<const CellRect> part) { return {AttackKind::Shoot, part, {}, {}}; }
[[nodiscard]] constexpr LookAttack lunge() { return {AttackKind::Lunge, {}, {}, {}}; }

}  // namespace ovrid_gui::arts
