#pragma once
// Directions of the chaos machine and trainer box moves.

#include <cstdint>

namespace ovrid_client::client {

inline constexpr std::uint8_t BOX_IN = 0;      // from the inventory into the box
inline constexpr std::uint8_t BOX_OUT = 1;     // from the box into the inventory
inline constexpr std::uint8_t BOX_WITHIN = 2;  // within the box

}  // namespace ovrid_client::client
