#pragma once
// What decides a tile's picture besides its attribute byte: the kind of map, the tile hash, the
// fixed areas of the castle maps and the move gates.

#include <cstdint>

namespace ovrid_gui::terrain {

// Verad Erizad: the castle maps 11 to 17; Reror Ovorez: the square maps 9 and 32.
enum class MapClass : std::uint8_t { Plain, VeradErizad, RerorOvorez };

// The castle test first.
[[nodiscard]] MapClass map_class(std::uint8_t map);

// Varies colours and places marks so that large areas do not look uniform while a tile looks the
// same every frame. Coordinates enter as unsigned 32-bit values, a tile left of the map (x = −1)
// as 4294967295.
[[nodiscard]] constexpr std::uint32_t tile_hash(std::uint32_t x, std::uint32_t y) {
  const std::uint32_t h = (x * 73856093u) ^ (y * 19349663u);
  return h ^ (h >> 13);
}
[[nodiscard]] constexpr std::uint32_t tile_hash(std::int32_t x, std::int32_t y) {
  return tile_hash(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y));
}

// The castle maps' gate, x 13 to 15 and y 76 to 79, and the bridge before it, y 70 to 75.
[[nodiscard]] constexpr bool in_castle_gate_area(std::int32_t x, std::int32_t y) {
  return x >= 13 && x <= 15 && y >= 76 && y <= 79;
}
[[nodiscard]] constexpr bool in_castle_bridge_area(std::int32_t x, std::int32_t y) {
  return x >= 13 && x <= 15 && y >= 70 && y <= 75;
}

// A tile of the map (in bounds) that is walkable (attribute 0 or 1) inside a move gate's
// rectangle shows the gate picture on every kind of map.
[[nodiscard]] bool is_gate_tile(std::uint8_t map, std::int32_t x, std::int32_t y, bool in_bounds,
                                std::uint8_t attribute);

}  // namespace ovrid_gui::terrain
