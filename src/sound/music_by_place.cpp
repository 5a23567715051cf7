/*
 * Hands out one shared, empty grids object and answers each request for a track with none,
 * whatever the map and tile.
 */
#include "sound/music_by_place.hpp"

namespace ovrid_gui::sound {

SharedFootstepGrids make_footstep_grids() { return std::make_shared<const FootstepGrids>(); }

std::optional<std::string_view> music_track(const FootstepGrids& grids, std::uint8_t map, std::uint8_t x,
                                            std::uint8_t y) {
  (void)grids, (void)map, (void)x, (void)y;
  return std::nullopt;
}

}  // namespace ovrid_gui::sound
