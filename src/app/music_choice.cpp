/*
 * Picks the frame's track through early returns, where the first matching condition wins.
 */
#include "app/music_choice.hpp"

namespace ovrid_gui::app {

std::optional<std::string_view> music_choice(bool music_on, const ovrid_client::client::OwnCharacter* character,
                                             bool castle_event, const sound::FootstepGrids& grids) {
  if (!music_on) return std::nullopt;
  // Must precede the place lookup, which dereferences `character`.
  if (!character) return title_music;
  if (castle_event) return castle_music;
  return sound::music_track(grids, character->map, character->x, character->y);
}

}  // namespace ovrid_gui::app
