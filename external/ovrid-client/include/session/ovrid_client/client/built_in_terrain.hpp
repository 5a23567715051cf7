#pragma once
// The terrain built into the program, for a client without a data folder of maps.

#include "ovrid_client/client/config.hpp"
#include "ovrid_client/terrain/cache.hpp"

namespace ovrid_client::client {

// Serves the built-in terrain files, for a cache of the program's own grids.
[[nodiscard]] terrain::TerrainProvider built_in_terrain_provider();

// Makes `config` read every map's terrain from the built-in files.
void use_built_in_terrain(ClientConfig& config);

}  // namespace ovrid_client::client
