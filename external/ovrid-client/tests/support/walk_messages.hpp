#pragma once
// Server messages the movement tests send: the relocation after a teleport or a gate move, the
// learned skills, and ground items in view. Their own namespace keeps them apart from the
// builders of other suites.

#include <cstdint>
#include <span>

#include "ovrid_client/object_id.hpp"
#include "server_messages.hpp"
#include "view_messages.hpp"

namespace ovrid_client::test::script::moves {

// Move number 0 answers a teleport, any other a gate move.
using view::relocated;
[[nodiscard]] ServerFrame skill_list(std::span<const std::uint8_t> skills);

struct GroundItemSpot {
  ObjectId id = 0;
  std::uint8_t x = 0;
  std::uint8_t y = 0;
};
// Each as an item (not money), flagged as a new drop.
[[nodiscard]] ServerFrame ground_items_in_view(std::span<const GroundItemSpot> items);

}  // namespace ovrid_client::test::script::moves
