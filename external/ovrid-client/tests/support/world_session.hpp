#pragma once
// Sessions that start in the world: the script steps that log in and enter with a chosen
// character, spot and figures, a configuration that picks that character on its own, and terrain
// grids served to the client from memory.

#include <cstdint>
#include <optional>
#include <vector>

#include "ovrid_client/client/config.hpp"
#include "ovrid_client/proto/msg/session_records.hpp"
#include "ovrid_client/terrain/grid.hpp"
#include "scripted_server.hpp"

namespace ovrid_client::test {

struct WorldStart {
  script::CharacterSpec character{"Hero", 50, 0x40};  // an Elf
  script::Spot spot{.map = 0, .x = 130, .y = 130, .direction = 1};
  proto::msg::CharacterFigures figures = default_figures();
  ObjectId own_id = 0x1234;

  [[nodiscard]] static proto::msg::CharacterFigures default_figures();
};

// accept … world entry: the steps up to and including the world-entry message.
[[nodiscard]] std::vector<script::Step> enter_world_steps(const WorldStart& start = {});
// test_config for the port, entering `start.character` on its own, with the in-memory terrain.
[[nodiscard]] client::ClientConfig world_config(std::uint16_t port, const WorldStart& start = {});

// The grids the in-memory terrain serves; every map starts without one. Tests that share a map
// number must not run at once (one test binary runs its tests one after another).
void put_test_terrain(std::uint8_t map, const terrain::TerrainGrid& grid);
void clear_test_terrain();
// A grid with every cell at `attribute`.
[[nodiscard]] terrain::TerrainGrid flat_grid(std::uint8_t attribute = 0);

}  // namespace ovrid_client::test
