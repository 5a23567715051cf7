#include "footsteps/ground_maker/ground_layout.hpp"

#include "footsteps/map_file.hpp"

namespace ovrid_gui::footsteps::layout {
namespace {

constexpr unsigned last = MAP_SIDE - 1;

bool in_circle(unsigned x, unsigned y, int cx, int cy, int r) {
  const int dx = static_cast<int>(x) - cx;
  const int dy = static_cast<int>(y) - cy;
  return dx * dx + dy * dy < r * r;
}

std::uint8_t town_ground(unsigned x, unsigned y) {
  if (x < 8 || y < 8 || x > last - 8 || y > last - 8) return BORDER_STONE;
  if (TAVERN.contains(x, y)) return TAVERN_FLOOR;
  const bool north_south = x >= 124 && x <= 127;
  const bool east_west = y >= 124 && y <= 127;
  if (north_south || east_west) return ROAD;
  if (in_circle(x, y, 60, 180, 6) || in_circle(x, y, 190, 70, 5)) return FLOWERS;
  return GRASS;
}

std::uint8_t snow_ground(unsigned x, unsigned y) {
  if (DEEP_SNOW.contains(x, y)) return 9;
  if (ROCK_FACE.contains(x, y)) return ROCK;
  if (x >= 100 && x <= 103) return SNOW_ROAD;
  if (in_circle(x, y, 200, 200, 12)) return 12;  // a frozen lake
  const auto drift = static_cast<std::uint8_t>((x / 16 * 5 + y / 16 * 3) % 10);
  return drift == SNOW_ROAD ? 2 : drift;
}

std::uint8_t meadow_ground(unsigned x, unsigned y) { return (x / 32 + y / 32) % 3 == 0 ? SOIL : GRASS; }

}  // namespace

std::uint8_t ground_of(int file_number, unsigned x, unsigned y) {
  switch (file_number) {
    case 1:
      return town_ground(x, y);
    case 3:
      return snow_ground(x, y);
    case 4:
      return meadow_ground(x, y);
    default:
      return GRASS;
  }
}

std::vector<std::uint8_t> plain_map_file(int file_number) {
  std::vector<std::uint8_t> file;
  file.reserve(MAP_FILE_BYTES);
  file.push_back(0);
  file.push_back(static_cast<std::uint8_t>(file_number));
  // Each layer is stored row by row of y, tile (x, y) at y * 256 + x.
  for (unsigned y = 0; y < MAP_SIDE; ++y) {
    for (unsigned x = 0; x < MAP_SIDE; ++x) file.push_back(ground_of(file_number, x, y));
  }
  for (unsigned y = 0; y < MAP_SIDE; ++y) {
    for (unsigned x = 0; x < MAP_SIDE; ++x) file.push_back(static_cast<std::uint8_t>(0x80 | ((x + 2 * y) & 0x7F)));
  }
  for (unsigned y = 0; y < MAP_SIDE; ++y) {
    for (unsigned x = 0; x < MAP_SIDE; ++x) file.push_back(static_cast<std::uint8_t>(0xE0 | (x & 0x1F)));
  }
  return file;
}

}  // namespace ovrid_gui::footsteps::layout
