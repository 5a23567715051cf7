#pragma once
// Finds in the bag that the event windows share.

#include <cstdint>
#include <optional>

#include "hand/containers.hpp"
#include "ovrid_client/world/inventory.hpp"

namespace ovrid_gui::hand {

// The bag slot of the first item of the code at the first level; failing that, at the second.
[[nodiscard]] std::optional<std::uint8_t> ticket_slot(const ovrid_client::world::Inventory& inventory, ItemCode code,
                                                      std::uint8_t level, std::optional<std::uint8_t> other_level);

}  // namespace ovrid_gui::hand
