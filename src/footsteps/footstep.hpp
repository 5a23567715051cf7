#pragma once
// The sound of the own character's steps: by the ground under it, and whether a step sounds at
// all with what it rides or wears.

#include <optional>
#include <string_view>

#include "footsteps/grids.hpp"
#include "ovrid_client/proto/msg/item.hpp"

namespace ovrid_gui::footsteps {

using ovrid_client::proto::msg::ItemCode;

// The step sound on tile (x, y) of a map; `safe` tells whether the tile's terrain attribute is
// exactly 1, where nobody swims.
[[nodiscard]] std::string_view footstep_sound(const Grids& grids, std::uint8_t map, std::uint8_t x, std::uint8_t y,
                                              bool safe);

// Whether a step is heard: `left` is the left-hand item, `pet` the pet slot's.
[[nodiscard]] bool ride_flag(std::optional<ItemCode> left, bool wings, std::optional<ItemCode> pet, bool safe);

}  // namespace ovrid_gui::footsteps
