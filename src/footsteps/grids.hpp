#pragma once
// The ground grids of the maps the client carries a ground layer for: one byte per tile, the
// ground kind (grass, snow, soil, a tavern floor), read for footsteps and the music of a place.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "footsteps/map_file.hpp"

namespace ovrid_gui::footsteps {

// Tile (x, y) at index y * 256 + x.
using GroundGrid = std::array<std::uint8_t, GROUND_TILES>;

struct MapGround {
  std::uint8_t map = 0;
  GroundGrid ground{};
};

using Grids = std::vector<MapGround>;

// Which embedded file holds the ground of a map.
struct MapFileRef {
  std::uint8_t map = 0;
  int file_number = 0;
};

// The map files built into the program, in the order they are embedded: maps 0, 2 and 3.
inline constexpr std::array<MapFileRef, 3> BUILT_IN_MAP_FILES{{{0, 1}, {2, 3}, {3, 4}}};

// The ground of one built-in map file; none for a file number the program does not carry.
[[nodiscard]] std::optional<MapGround> unpack_grid(MapFileRef ref);

// The grids of the given pairs in their order, leaving out those without a file.
[[nodiscard]] Grids build_grids(std::span<const MapFileRef> refs);

// The built-in grids of maps 0, 2 and 3, built on first use and shared read-only.
[[nodiscard]] const Grids& grids();

// The ground byte of a tile; none when the map has no grid. The first entry of a map counts.
[[nodiscard]] std::optional<std::uint8_t> ground_at(const Grids& grids, std::uint8_t map, std::uint8_t x,
                                                    std::uint8_t y);

}  // namespace ovrid_gui::footsteps
