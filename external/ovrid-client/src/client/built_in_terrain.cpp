/*
 * Makes the embedded terrain a client's map source by storing the address of
 * terrain::embedded_terrain in its config.
 */
#include "ovrid_client/client/built_in_terrain.hpp"

#include "ovrid_client/terrain/embedded.hpp"

namespace ovrid_client::client {

terrain::TerrainProvider built_in_terrain_provider() { return &terrain::embedded_terrain; }

// Replaces whatever provider the config held before.
void use_built_in_terrain(ClientConfig& config) { config.terrain_provider = built_in_terrain_provider(); }

}  // namespace ovrid_client::client
