#pragma once
// The scrambled map files built into the program, by file number.

#include <cstdint>
#include <optional>
#include <span>

namespace ovrid_gui::footsteps {

// Files 1, 3 and 4; none for any other number.
[[nodiscard]] std::optional<std::span<const std::uint8_t>> embedded_map_file(int number);

}  // namespace ovrid_gui::footsteps
