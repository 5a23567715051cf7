#include "ovrid_client/client/built_in_terrain.hpp"

#include "ovrid_client/terrain/embedded.hpp"

namespace ovrid_client::client {

void use_built_in_terrain(ClientConfig& config) { config.terrain_provider = &terrain::embedded_terrain; }

}  // namespace ovrid_client::client
