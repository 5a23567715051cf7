#pragma once
// The three moves of the chaos machine and the trainer box.

#include <cstdint>

namespace ovrid_client::client {

enum class BoxMove : std::uint8_t {
  In,      // from the inventory into the box
  Out,     // from the box into the inventory
  Within,  // within the box
};

}  // namespace ovrid_client::client
