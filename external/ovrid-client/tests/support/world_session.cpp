/*
 * Brings a scripted client into the world and feeds it terrain from memory. enter_world_steps
 * plays the server's side of the login and world_config sets up the client's; both need the same
 * WorldStart, or the client picks another character than the script expects. The client reads
 * terrain through serve_terrain, from one table for the whole process that put_test_terrain fills
 * and clear_test_terrain empties.
 */
#include "world_session.hpp"

#include <array>
#include <mutex>

#include "ovrid_client/terrain/cache.hpp"
#include "session_support.hpp"

namespace ovrid_client::test {
namespace {

struct TerrainFiles {
  std::mutex mutex;
  // One entry for each value of an 8-bit file number, so no index falls outside; an empty entry
  // means no terrain.
  std::array<std::vector<std::uint8_t>, 256> files;
};

TerrainFiles& terrain_files() {
  static TerrainFiles files;
  return files;
}

std::span<const std::uint8_t> serve_terrain(std::uint8_t file) {
  TerrainFiles& all = terrain_files();
  const std::lock_guard lock{all.mutex};
  // The span views the stored vector and copies nothing, so it holds only until that file is put
  // again or cleared.
  return all.files[file];
}

}  // namespace

proto::msg::CharacterFigures WorldStart::default_figures() {
  proto::msg::CharacterFigures figures;
  figures.experience = 1000;
  figures.free_points = 5;
  figures.strength = 50;
  figures.agility = 60;
  figures.vitality = 40;
  figures.energy = 30;
  figures.hp = 200;
  figures.max_hp = 200;
  figures.mp = 150;
  figures.max_mp = 150;
  figures.zen = 50'000;
  figures.command = 0;
  return figures;
}

std::vector<script::Step> enter_world_steps(const WorldStart& start) {
  using namespace script;
  const std::vector<CharacterSpec> characters{start.character};
  return {accept(),
          send(greeting(start.own_id)),
          expect(login()),
          send(login_result(1)),
          expect(character_list_request()),
          send(character_list(characters)),
          expect(enter_world(start.character.name)),
          send(world_entry(start.spot, start.figures))};
}

client::ClientConfig world_config(std::uint16_t port, const WorldStart& start) {
  client::ClientConfig config = test_config(port);
  config.character = start.character.name;
  config.choose_manually = false;
  config.terrain_provider = &serve_terrain;
  return config;
}

void put_test_terrain(std::uint8_t map, const terrain::TerrainGrid& grid) {
  const auto file = terrain::terrain_file_of_map(map);
  // A map without a terrain file leaves the table as it is, and the caller is not told.
  if (!file) return;
  // The cells follow a header of zeros, as the served bytes stand for a whole terrain file.
  std::vector<std::uint8_t> bytes(terrain::terrain_header_size, 0);
  bytes.insert(bytes.end(), grid.cells.begin(), grid.cells.end());
  TerrainFiles& all = terrain_files();
  const std::lock_guard lock{all.mutex};
  all.files[*file] = std::move(bytes);
}

void clear_test_terrain() {
  TerrainFiles& all = terrain_files();
  const std::lock_guard lock{all.mutex};
  for (auto& file : all.files) file.clear();
}

terrain::TerrainGrid flat_grid(std::uint8_t attribute) {
  terrain::TerrainGrid grid;
  grid.cells.fill(attribute);
  return grid;
}

}  // namespace ovrid_client::test
