#pragma once
// The select screen's ground: the tile pictures painted straight onto the screen, dimmed and
// shifted a little towards blue so that the character cards stand out. There is no gate test: the
// backdrop never shows gates.

#include <cstdint>

#include "paint/painter.hpp"
#include "terrain/tile_picture.hpp"

namespace ovrid_gui::terrain {

inline constexpr float BACKDROP_DIMMING = 0.55f;
inline constexpr float BACKDROP_DIMMING_DEEP = 0.45f;

// Red, green and blue each times k plus 0, 2 and 10, clamped to 0..255 and truncated; opaque.
[[nodiscard]] paint::Colour backdrop_dimmed(paint::Colour colour, float k);

// The picture of the class and attribute (attribute 8 when not in bounds) for tile (x, y), its
// top-left corner at the point, dimmed by 0.55, resp. 0.45 for the deeper one.
void paint_backdrop_tile(MapClass map_class, std::int32_t x, std::int32_t y, bool in_bounds, std::uint8_t attribute,
                         paint::Painter& painter, paint::Point top_left);
void paint_backdrop_tile_dim(MapClass map_class, std::int32_t x, std::int32_t y, bool in_bounds,
                             std::uint8_t attribute, paint::Painter& painter, paint::Point top_left);

}  // namespace ovrid_gui::terrain
