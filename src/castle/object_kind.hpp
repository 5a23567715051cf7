#pragma once
// The Castle's objects by monster class: the six monster ranks of its seven castles, the gate and
// the statues.

#include <cstdint>

namespace ovrid_gui::castle {

inline constexpr std::uint8_t GATE_KIND = 6;
inline constexpr std::uint8_t STATUE_KIND = 7;
inline constexpr std::uint8_t NO_CASTLE_KIND = 255;

// 0 to 5 for the monster ranks, 6 for the gate, 7 for the statues, 255 for every other class.
[[nodiscard]] std::uint8_t object_kind(std::uint16_t monster_class);

}  // namespace ovrid_gui::castle
