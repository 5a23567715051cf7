#pragma once

#include <cstdint>

namespace ovrid_client {

// The server's 16-bit id of a player, monster, NPC or ground item in view. Ids that key the world
// state are at most 0x7FFF: the decoder strips the flag bit the view lists carry.
using ObjectId = std::uint16_t;

}  // namespace ovrid_client
