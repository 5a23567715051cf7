#pragma once
// What the world clicks need to know of the pointer's place, found by the picking rules.

#include <optional>

#include "figures/pick/picking.hpp"
#include "world/show/world_clicks.hpp"

namespace ovrid_gui::world::show {

[[nodiscard]] PointerPicks pointer_picks(const figures::pick::PickView& view, const TerrainGrid* grid, bool pk,
                                         std::optional<paint::Point> pointer);

}  // namespace ovrid_gui::world::show
