#pragma once
// The music the frame asks for: the title music without a character, the Castle's music during
// its event, else the track of the character's place.

#include <optional>
#include <string_view>

#include "ovrid_client/client/snapshot.hpp"
#include "sound/music_by_place.hpp"

namespace ovrid_gui::app {

inline constexpr std::string_view title_music = "OvridTheme.mp3";
inline constexpr std::string_view castle_music = "iVeradErizad.wav";

// `character` is the snapshot's own character, or the frozen snapshot's while the world is held;
// none means no music.
[[nodiscard]] std::optional<std::string_view> music_choice(bool music_on,
                                                           const ovrid_client::client::OwnCharacter* character,
                                                           bool castle_event, const sound::FootstepGrids& grids);

}  // namespace ovrid_gui::app
