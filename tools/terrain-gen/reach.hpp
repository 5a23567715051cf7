#pragma once
// Which tiles a walker reaches from a start: eight directions, never cutting a blocked corner,
// as the client's path search steps.

#include <vector>

#include "tiles.hpp"

namespace terrain_gen {

// 1 for every walkable tile connected to (x, y); all 0 when that tile is blocked.
[[nodiscard]] std::vector<std::uint8_t> reachable_from(const Tiles& attributes, int x, int y);

}  // namespace terrain_gen
