#pragma once
// What the server sends around a swing. The objects in view, the skills, the gauges and the
// answers come from the view messages, the equipment from the items messages.

#include <cstdint>
#include <span>

#include "ovrid_client/proto/msg/item.hpp"
#include "server_messages.hpp"
#include "view_messages.hpp"

namespace ovrid_client::test::attack {

using script::ServerFrame;
using view::area_skill_used;
using view::damage;
using view::skill_used;

// An item worn or carried in an inventory slot, undamaged.
struct ItemAt {
  std::uint8_t slot = 0;
  proto::msg::ItemCode code{};
  std::uint8_t durability = 255;
};

[[nodiscard]] ServerFrame inventory(std::span<const ItemAt> items);

}  // namespace ovrid_client::test::attack
