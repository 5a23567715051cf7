#pragma once
// The ground grids of the maps the client carries, shared by the walk cycle's footsteps and the
// music of a place, and the music track of a place.
//
// Stand-in until the sound's tables exist: the grids hold nothing and no place has a track.

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

namespace ovrid_gui::sound {

struct FootstepGrids {};
using SharedFootstepGrids = std::shared_ptr<const FootstepGrids>;

// Built once by the application creator.
[[nodiscard]] SharedFootstepGrids make_footstep_grids();

// The track of the tile (x, y) of `map`; none for silence.
[[nodiscard]] std::optional<std::string_view> music_track(const FootstepGrids& grids, std::uint8_t map,
                                                          std::uint8_t x, std::uint8_t y);

}  // namespace ovrid_gui::sound
