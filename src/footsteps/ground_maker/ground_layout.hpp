#pragma once
// Our own ground layers for the three maps that have one, with the places the rules care about.
// The build scrambles them into the embedded map files; tests read the named places.

#include <cstdint>
#include <vector>

namespace ovrid_gui::footsteps::layout {

// Ground kinds as the layers use them.
inline constexpr std::uint8_t GRASS = 0;
inline constexpr std::uint8_t ROAD = 1;        // map 0
inline constexpr std::uint8_t FLOWERS = 2;     // map 0
inline constexpr std::uint8_t TAVERN_FLOOR = 4;  // map 0
inline constexpr std::uint8_t BORDER_STONE = 5;  // map 0
inline constexpr std::uint8_t SNOW_ROAD = 3;   // map 2; snow is 0 to 9 but 3
inline constexpr std::uint8_t ROCK = 10;       // map 2
inline constexpr std::uint8_t SOIL = 1;        // map 3

struct Tile {
  std::uint8_t x = 0;
  std::uint8_t y = 0;
};

struct Area {
  std::uint8_t x0, y0, x1, y1;  // inclusive
  [[nodiscard]] constexpr bool contains(unsigned x, unsigned y) const {
    return x >= x0 && x <= x1 && y >= y0 && y <= y1;
  }
};

// Map 0: the tavern, and a tile of the grass beside its door.
inline constexpr Area TAVERN{130, 108, 141, 121};
inline constexpr Tile TAVERN_TILE{135, 115};
inline constexpr Tile BESIDE_TAVERN{135, 122};
inline constexpr Tile MAP0_ROAD_TILE{125, 60};
// Map 2: a field of deep snow (9), a road and a rock face.
inline constexpr Area DEEP_SNOW{20, 20, 29, 29};
inline constexpr Tile DEEP_SNOW_TILE{25, 25};
inline constexpr Tile SNOW_ROAD_TILE{101, 200};
inline constexpr Area ROCK_FACE{150, 40, 170, 70};
inline constexpr Tile ROCK_TILE{160, 50};
// Map 3: grass with soil patches.
inline constexpr Tile MAP3_SOIL_TILE{10, 10};
inline constexpr Tile MAP3_GRASS_TILE{40, 10};

// The ground kind of tile (x, y) in the map file `file_number` (1, 3 or 4).
[[nodiscard]] std::uint8_t ground_of(int file_number, unsigned x, unsigned y);

// The whole file before scrambling: head, ground layer, then two layers the client does not read.
[[nodiscard]] std::vector<std::uint8_t> plain_map_file(int file_number);

}  // namespace ovrid_gui::footsteps::layout
