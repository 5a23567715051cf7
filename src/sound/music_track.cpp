/*
 * Chooses a track name from the moment's flags, the map number and the ground of the tile, and
 * keeps no state. The moment's cases come first and the place's own track last. The returned views
 * point at string literals, so they do not expire.
 */
#include "sound/music_track.hpp"

#include <array>

namespace ovrid_gui::sound {
namespace {

constexpr std::uint8_t tavern_floor = 4;

struct MapTrack {
  std::uint8_t map;
  std::string_view track;
};
constexpr std::array<MapTrack, 12> map_tracks{{
    {1, "Dungeon.mp3"},
    {2, "Kaldor.mp3"},
    {3, "Fenna.mp3"},
    {4, "bell_spire_a.mp3"},
    {5, "Dungeon.mp3"},
    {7, "veslin.mp3"},
    {8, "ochran.mp3"},
    {10, "plumar.mp3"},
    {33, "Vael.mp3"},
    {34, "thornby1st.mp3"},
    {37, "ordaran_1st.mp3"},
    {38, "ordaran_2nd.mp3"},
}};

}  // namespace

std::optional<std::string_view> music_track(const footsteps::Grids& grids, std::uint8_t map, std::uint8_t x,
                                            std::uint8_t y) {
  // Map 0 alone goes by the tile: ground value 4 gives "Pub.mp3", any other the main theme.
  if (map == 0) return footsteps::ground_at(grids, 0, x, y) == tavern_floor ? "Pub.mp3" : "main_theme.mp3";
  for (const MapTrack& entry : map_tracks) {
    if (entry.map == map) return entry.track;
  }
  return std::nullopt;
}

std::optional<std::string_view> music_of_moment(const footsteps::Grids& grids, std::optional<Place> own,
                                                bool music_on, bool castle_event) {
  if (!music_on) return std::nullopt;
  if (!own) return TITLE_MUSIC;
  // Tested after the title case, so the castle's tune needs a character in the world; it then
  // replaces the track of any map.
  if (castle_event) return CASTLE_MUSIC;
  return music_track(grids, own->map, own->x, own->y);
}

}  // namespace ovrid_gui::sound
