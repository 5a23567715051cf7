/*
 * Turns the embedded map files into ground grids and looks tiles up in them. The shared set is
 * built once, file by file, and then only read.
 */
#include "footsteps/grids.hpp"

#include <algorithm>

#include "footsteps/embedded_map_files.hpp"

namespace ovrid_gui::footsteps {
std::optional<MapGround> unpack_grid(MapFileRef ref) {
  const std::optional<std::span<const std::uint8_t>> file = embedded_map_file(ref.file_number);
  if (!file) return std::nullopt;
  std::uint8_t chain = MAP_CHAIN_START;
  const std::vector<std::uint8_t> plain = unscramble_bytes(*file, 0, chain);
  MapGround result{.map = ref.map};
  // Copies just the first layer, so the plain file must hold at least 2 + 65,536 bytes.
  std::copy_n(plain.begin() + MAP_FILE_HEAD, GROUND_TILES, result.ground.begin());
  return result;
}

Grids build_grids(std::span<const MapFileRef> refs) {
  Grids result;
  for (const MapFileRef& ref : refs) {
    if (std::optional<MapGround> grid = unpack_grid(ref)) result.push_back(std::move(*grid));
  }
  return result;
}

const Grids& grids() {
  static const Grids shared = build_grids(BUILT_IN_MAP_FILES);
  return shared;
}

std::optional<std::uint8_t> ground_at(const Grids& grids, std::uint8_t map, std::uint8_t x, std::uint8_t y) {
  for (const MapGround& entry : grids) {
    // Tile (5, 2) is at 2 * 256 + 5 = 517; one-byte coordinates cannot pass the end.
    if (entry.map == map) return entry.ground[std::size_t{y} * MAP_SIDE + x];
  }
  return std::nullopt;
}

}  // namespace ovrid_gui::footsteps
