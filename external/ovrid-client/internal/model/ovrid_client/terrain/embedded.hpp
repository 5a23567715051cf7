#pragma once
// The program's own terrain provider: the grids built into the executable.

#include <cstdint>
#include <span>

namespace ovrid_client::terrain {

// The built-in terrain file of that number (header included), or an empty span.
[[nodiscard]] std::span<const std::uint8_t> embedded_terrain(std::uint8_t file);

}  // namespace ovrid_client::terrain
