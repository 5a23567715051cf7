#pragma once
// Which music plays: the track of a place in the world, and the track of the moment for the
// frame (title music outside the world, the castle's tune during its event).

#include <cstdint>
#include <optional>
#include <string_view>

#include "footsteps/grids.hpp"

namespace ovrid_gui::sound {

inline constexpr std::string_view TITLE_MUSIC = "OvridTheme.mp3";
inline constexpr std::string_view CASTLE_MUSIC = "iVeradErizad.wav";

// The track of tile (x, y) of a map; none where the world is silent.
[[nodiscard]] std::optional<std::string_view> music_track(const footsteps::Grids& grids, std::uint8_t map,
                                                          std::uint8_t x, std::uint8_t y);

struct Place {
  std::uint8_t map = 0;
  std::uint8_t x = 0;
  std::uint8_t y = 0;
};

// `own` is where the character whose place chooses the music stands, none outside the world;
// `castle_event` whether a Verad Erizad event record is present.
[[nodiscard]] std::optional<std::string_view> music_of_moment(const footsteps::Grids& grids, std::optional<Place> own,
                                                              bool music_on, bool castle_event);

}  // namespace ovrid_gui::sound
