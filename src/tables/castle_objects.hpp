#pragma once
// What a monster class is in the Verad Erizad castles: one of the six monster ranks, the gate or
// a statue.

#include <cstdint>

namespace ovrid_gui::castle {

inline constexpr std::uint8_t GATE_KIND = 6;
inline constexpr std::uint8_t STATUE_KIND = 7;
inline constexpr std::uint8_t NOT_IN_CASTLE = 255;

// 0 to 5 for the monster ranks of the seven castles, GATE_KIND, STATUE_KIND, else NOT_IN_CASTLE.
[[nodiscard]] std::uint8_t object_kind(std::uint16_t monster_class);

}  // namespace ovrid_gui::castle
