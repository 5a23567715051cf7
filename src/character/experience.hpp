#pragma once
// The experience each level needs, which the client works out itself.

#include <cstdint>

namespace ovrid_gui::character {

// The panel never shows more than this as the next level's experience.
inline constexpr std::uint64_t SHOWN_EXPERIENCE_CAP = 4'200'000'000;

// The total experience at which a character reaches `level`.
[[nodiscard]] std::uint64_t exp_to_reach(std::uint32_t level);

}  // namespace ovrid_gui::character
