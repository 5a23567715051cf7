#pragma once
// The eight directions of an attack byte, by its lowest three bits, as tile steps.

#include <array>
#include <cstdint>

namespace ovrid_gui::combat {

struct Step {
  std::int8_t dx = 0;
  std::int8_t dy = 0;
};

inline constexpr std::array<Step, 8> DIRECTION_STEPS{
    Step{-1, -1}, Step{0, -1}, Step{1, -1}, Step{1, 0}, Step{1, 1}, Step{0, 1}, Step{-1, 1}, Step{-1, 0},
};

[[nodiscard]] constexpr Step direction_step(std::uint8_t direction) { return DIRECTION_STEPS[direction & 7]; }

}  // namespace ovrid_gui::combat
