#pragma once
// The minimap's one colour per tile: the classes and areas of the tile pictures, without their
// hash variants, the safe zone lighter, and the void tiles transparent.

#include <cstdint>

#include "paint/colour.hpp"
#include "terrain/map_class.hpp"

namespace ovrid_gui::terrain {

// `gate`: the tile is a gate tile (is_gate_tile).
[[nodiscard]] paint::Colour tile_colour(MapClass map_class, std::int32_t x, std::int32_t y, std::uint8_t attribute,
                                        bool gate);

}  // namespace ovrid_gui::terrain
