#pragma once
// The built-in looks: the table of monster classes and their looks, the four looks that only
// Castle objects wear, and the attacks of every look that fights.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "arts/look/builtin_look.hpp"

namespace ovrid_gui::arts {

// One row of the class table: one class, or two, and the look they are drawn with.
struct MobLookRow {
  std::array<std::uint16_t, 2> id_list{};
  std::uint8_t id_count = 1;
  std::string_view name;
  Look look;

  [[nodiscard]] constexpr std::span<const std::uint16_t> ids() const { return {id_list.data(), id_count}; }
};

struct LookAttackEntry {
  Look look;
  LookAttack attack;
};

// Searched from the first row; no class is listed twice. The last 21 rows are NPCs.
extern const std::array<MobLookRow, 121> MOB_LOOKS;
// The looks of Castle object kinds 0 to 5, by name; the first two are MOB_LOOKS rows, the other
// four belong to no row (SKULL_LOOKS).
inline constexpr std::array<std::string_view, 6> CASTLE_LOOK_NAMES{
    "masked_warrior", "masked_archer", "skull_soldier", "skull_beast", "skull_knight", "skull_sorcerer"};
extern const std::array<BuiltinLook, 4> SKULL_LOOKS;
// Every built-in look that fights, with its attack; no NPC look is here.
extern const std::array<LookAttackEntry, 104> LOOK_ATTACKS;

// The built-in look of a look name (a MOB_LOOKS row's or a skull look's).
[[nodiscard]] std::optional<Look> builtin_look(std::string_view name);
// The first MOB_LOOKS row that lists the class.
[[nodiscard]] const MobLookRow* mob_look_row(std::uint16_t monster_class);

}  // namespace ovrid_gui::arts
