#pragma once
// The terrain built into the program, for a client without a data folder of maps.

#include "ovrid_client/client/config.hpp"

namespace ovrid_client::client {

// Makes `config` read every map's terrain from the built-in files.
void use_built_in_terrain(ClientConfig& config);

}  // namespace ovrid_client::client
