#pragma once
// One byte per tile of a 256 by 256 map, tile (x, y) at x + 256 * y, as the terrain files and the
// ground layers store them.

#include <array>
#include <cstddef>
#include <cstdint>

namespace terrain_gen {

inline constexpr int SIDE = 256;
inline constexpr std::size_t TILES = SIDE * SIDE;

using Tiles = std::array<std::uint8_t, TILES>;

[[nodiscard]] constexpr std::size_t at(int x, int y) { return static_cast<std::size_t>(x + SIDE * y); }
[[nodiscard]] constexpr bool on_map(int x, int y) { return x >= 0 && y >= 0 && x < SIDE && y < SIDE; }
[[nodiscard]] constexpr bool walkable(std::uint8_t attribute) { return attribute < 2; }
[[nodiscard]] constexpr bool safe(std::uint8_t attribute) { return attribute == 1; }

}  // namespace terrain_gen
