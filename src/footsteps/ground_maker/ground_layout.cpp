/*
 * Produces the unscrambled content of a map file. The ground comes from building the terrain
 * description found through the map's terrain file number; the file is then laid out as head,
 * ground and two computed layers.
 */
#include "footsteps/ground_maker/ground_layout.hpp"

#include "terrain-gen/build.hpp"
#include "terrain-gen/library.hpp"
#include "ovrid_client/data/gate.hpp"
#include "ovrid_client/terrain/cache.hpp"

namespace ovrid_gui::footsteps::layout {

std::expected<GroundGrid, std::string> authored_ground(const std::filesystem::path& descriptions, std::uint8_t map) {
  using ovrid_client::terrain::terrain_file_of_map;
  const auto library = terrain_gen::read_library(descriptions, &terrain_file_of_map);
  if (!library) return std::unexpected(library.error());
  const std::optional<std::uint8_t> file = terrain_file_of_map(map);
  // A map without a terrain file leaves the pointer null and ends in the same fault text as a
  // description without ground. Past that test, the file number is known to be present.
  const terrain_gen::Description* description = file ? library->find(*file) : nullptr;
  if (description == nullptr || !description->has_ground()) {
    return std::unexpected("the description of map " + std::to_string(map) + " paints no ground");
  }
  const auto gates = terrain_gen::gates_of_file(*file, ovrid_client::data::GATES, &terrain_file_of_map);
  const terrain_gen::Authored authored = terrain_gen::build_map(*description, gates);
  // Both store tile (x, y) at x + 256 * y.
  return *authored.ground;
}

std::vector<std::uint8_t> plain_map_file(int file_number, const GroundGrid& ground) {
  std::vector<std::uint8_t> file;
  file.reserve(MAP_FILE_BYTES);
  file.push_back(0);
  file.push_back(static_cast<std::uint8_t>(file_number));
  file.insert(file.end(), ground.begin(), ground.end());
  for (unsigned y = 0; y < MAP_SIDE; ++y) {
    // The top bit is set in each byte; x = 100, y = 20 gives 140 & 0x7F = 12, stored as 0x8C.
    for (unsigned x = 0; x < MAP_SIDE; ++x) file.push_back(static_cast<std::uint8_t>(0x80 | ((x + 2 * y) & 0x7F)));
  }
  for (unsigned y = 0; y < MAP_SIDE; ++y) {
    // Depends on x alone and repeats every 32 columns, from 0xE0 to 0xFF.
    for (unsigned x = 0; x < MAP_SIDE; ++x) file.push_back(static_cast<std::uint8_t>(0xE0 | (x & 0x1F)));
  }
  return file;
}

}  // namespace ovrid_gui::footsteps::layout
