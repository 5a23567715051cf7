#include <array>

#include "ovrid_client/terrain/cache.hpp"

namespace ovrid_client::terrain {

namespace {

// Terrain file of maps 0 to 53; 0 marks a map without terrain. Several maps share one file.
constexpr std::array<std::uint8_t, 54> file_of_map{
    1,  2,  3,  4,  5,  0,  6,  8,  9,  10, 11, 12, 12, 12, 12, 12, 12, 12,  // maps 0-17
    19, 19, 19, 19, 19, 19, 25, 25, 25, 25, 25, 25, 31, 0,  33, 34, 35, 36,  // maps 18-35
    37, 38, 39, 40, 41, 42, 0,  0,  45, 0,  0,  0,  0,  0,  0,  52, 53, 54,  // maps 36-53
};

}  // namespace

std::optional<std::uint8_t> terrain_file_of_map(std::uint8_t map) {
  if (map >= file_of_map.size() || file_of_map[map] == 0) return std::nullopt;
  return file_of_map[map];
}

}  // namespace ovrid_client::terrain
