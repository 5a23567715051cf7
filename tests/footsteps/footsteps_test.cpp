// The ground grids from the embedded map files, the footstep and ride rules, and the music of a
// place.

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "footsteps/footstep.hpp"
#include "footsteps/ground_maker/ground_layout.hpp"
#include "footsteps/grids.hpp"
#include "footsteps/map_file.hpp"
#include "ovrid_client/client/built_in_terrain.hpp"
#include "sound/music_track.hpp"

namespace ovrid_gui::footsteps {
namespace {

namespace layout = footsteps::layout;

// Follows the ground data from scrambled map bytes to the sounds chosen from it: first the byte
// scrambling, then the unpacked grids, then the step and music rules that read a tile's ground
// byte. The expected ground comes from authored(), which makes the layers from the maps'
// descriptions, and terrain_of() supplies the walkable and safe tiles to compare with.
// tile_with_ground() searches a layer for a wanted ground byte, so cases on the built-in maps can
// name a ground instead of a position.
struct Tile {
  std::uint8_t x = 0;
  std::uint8_t y = 0;
};

TEST(MapFileScramble, RoundTripInRunsCarriesTheChainAndTablePosition) {
  // The byte values wrap: they start at 7, reach 0 again at index 249 and pass through the whole
  // byte range several times in 1000 bytes.
  std::vector<std::uint8_t> plain(1000);
  std::iota(plain.begin(), plain.end(), std::uint8_t{7});
  // The chain is passed by reference and moves on with the bytes handled, so each independent pass
  // below needs a fresh copy of the start value.
  std::uint8_t chain = MAP_CHAIN_START;
  const std::vector<std::uint8_t> scrambled = scramble_bytes(plain, 0, chain);
  EXPECT_NE(scrambled, plain);

  std::uint8_t whole_chain = MAP_CHAIN_START;
  EXPECT_EQ(unscramble_bytes(scrambled, 0, whole_chain), plain);
  // Both directions must leave the same chain value behind, or a reader could not go on from where
  // a writer stopped.
  EXPECT_EQ(whole_chain, chain);

  // Read in three uneven runs, as a reader of a stream would.
  std::uint8_t run_chain = MAP_CHAIN_START;
  std::vector<std::uint8_t> joined;
  for (auto [from, to] : {std::pair<std::size_t, std::size_t>{0, 5}, {5, 333}, {333, 1000}}) {
    // Two things join the runs: `from` gives the table position of the run's first byte, and
    // run_chain holds the state left by the bytes before it.
    const std::span<const std::uint8_t> run(scrambled.data() + from, to - from);
    const std::vector<std::uint8_t> part = unscramble_bytes(run, from, run_chain);
    joined.insert(joined.end(), part.begin(), part.end());
  }
  EXPECT_EQ(joined, plain);

  // The table position comes from the start position given, not from the run.
  std::uint8_t chain_at_5 = MAP_CHAIN_START;
  (void)unscramble_bytes(std::span<const std::uint8_t>(scrambled.data(), 5), 0, chain_at_5);
  const std::span<const std::uint8_t> tail(scrambled.data() + 5, 20);
  // The chain is right for byte 5 here and only the position is wrong, 0 instead of 5, so a
  // difference from plain bytes 5 to 24 shows that the position itself is used.
  EXPECT_NE(unscramble_bytes(tail, 0, chain_at_5), std::vector<std::uint8_t>(plain.begin() + 5, plain.begin() + 25));
}

// The ground layers as the maps' descriptions paint them, and the built-in terrain of the maps.
const GroundGrid& authored(std::uint8_t map) {
  // Built on the first call and kept until the program ends, so the references handed out stay
  // valid. The slots are indexed by map number, 0 to 3; a built-in map with a higher number needs
  // a larger array first.
  static const auto layers = [] {
    std::array<std::optional<GroundGrid>, 4> made;
    for (const MapFileRef& ref : BUILT_IN_MAP_FILES) {
      auto ground = layout::authored_ground(OVRID_TERRAIN_MAPS, ref.map);
      if (ground) made[ref.map] = *ground;
    }
    return made;
  }();
  // A map without a layer throws, which fails the calling test instead of letting it go on with an
  // empty optional.
  if (map >= layers.size() || !layers[map]) throw std::runtime_error("no ground layer for that map");
  return *layers[map];
}

ovrid_client::terrain::SharedGrid terrain_of(std::uint8_t map) {
  return load_map_terrain(*ovrid_client::terrain::TerrainCache::from_provider(ovrid_client::client::built_in_terrain_provider()), map);
}

// A tile whose ground byte is `ground`.
Tile tile_with_ground(std::uint8_t map, std::uint8_t ground) {
  const GroundGrid& layer = authored(map);
  // Takes the first match in row order. Index 968, for example, is 3 * 256 + 200 and becomes tile
  // (200, 3).
  const auto found = std::ranges::find(layer, ground);
  if (found == layer.end()) throw std::runtime_error("no tile of that ground");
  const auto index = static_cast<std::size_t>(found - layer.begin());
  return {static_cast<std::uint8_t>(index % MAP_SIDE), static_cast<std::uint8_t>(index / MAP_SIDE)};
}

TEST(GroundGrids, TheBuiltInGridsAreTheFirstLayersOfOurMapFiles) {
  const Grids& built_in = grids();
  // Has to stop the test on failure, since the loop uses the same index for BUILT_IN_MAP_FILES.
  ASSERT_EQ(built_in.size(), 3u);
  for (std::size_t i = 0; i < built_in.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(built_in[i].map, BUILT_IN_MAP_FILES[i].map);
    const std::vector<std::uint8_t> file = layout::plain_map_file(BUILT_IN_MAP_FILES[i].file_number, authored(built_in[i].map));
    ASSERT_EQ(file.size(), MAP_FILE_BYTES);
    // The ground layer starts right after the file's head. Only as many bytes as the grid holds
    // are compared; what follows the layer in the file is not looked at.
    EXPECT_TRUE(std::equal(built_in[i].ground.begin(), built_in[i].ground.end(), file.begin() + MAP_FILE_HEAD));
  }
  EXPECT_EQ(&grids(), &built_in) << "built once and shared";
}

TEST(GroundGrids, UnknownFileNumbersAreLeftOut) {
  EXPECT_FALSE(unpack_grid({5, 2}));
  const MapFileRef refs[] = {{9, 2}, {2, 3}, {7, 0}};
  const Grids built = build_grids(refs);
  // Entries that cannot be unpacked leave no gap, so a grid's position says nothing about its
  // place in refs. Look grids up by their map number.
  ASSERT_EQ(built.size(), 1u);
  EXPECT_EQ(built[0].map, 2);
}

TEST(GroundGrids, GroundAtIndexesYRowsOfX) {
  Grids fixture(2);
  fixture[0].map = 4;
  fixture[0].ground[std::size_t{3} * 256 + 200] = 9;  // tile (200, 3)
  fixture[1].map = 4;                                // a second entry of a map never counts
  EXPECT_EQ(ground_at(fixture, 4, 200, 3), 9);
  // Swapping the coordinates reads index 200 * 256 + 3 = 51203 instead of 968. That cell is still
  // 0, so a mix-up of x and y would show.
  EXPECT_EQ(ground_at(fixture, 4, 3, 200), 0);
  // A map without a grid gives no value, which callers can tell apart from ground 0.
  EXPECT_EQ(ground_at(fixture, 5, 200, 3), std::nullopt);
}

// The steps sound like the ground the world view paints: grass on the maps' grass (attribute 0)
// and nowhere else, snow on the snow valley's open ground, and the tavern's floor (ground 4) only
// on the paved tiles inside its walls.
TEST(GroundGrids, AgreeWithTheTerrainOfTheirMaps) {
  for (const MapFileRef& ref : BUILT_IN_MAP_FILES) {
    SCOPED_TRACE(int{ref.map});
    const ovrid_client::terrain::SharedGrid terrain = terrain_of(ref.map);
    ASSERT_NE(terrain, nullptr);
    // Counted rather than asserted tile by tile, so that one wrong rule gives a single number and
    // not thousands of messages.
    int disagreeing = 0;
    for (int y = 0; y < 256; ++y) {
      for (int x = 0; x < 256; ++x) {
        const ovrid_client::region::Tile tile{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y)};
        if (!terrain->walkable(tile)) continue;
        const bool safe = terrain->safe_zone(tile);
        const std::string_view step = footstep_sound(grids(), ref.map, tile.x, tile.y, safe);
        // The safe tile is tested first: on map 2 a safe tile sounds like soil, not snow.
        const std::string_view expected = safe ? "pWalk(Soil).wav" : ref.map == 2 ? "pWalk(Snow).wav" : "pWalk(Grass).wav";
        const bool tavern = ground_at(grids(), ref.map, tile.x, tile.y) == 4 && ref.map == 0;
        // Ground 4 on an unsafe tile of map 0 counts as a disagreement even when the step itself
        // is the expected one.
        if (step != expected || (tavern && !safe)) ++disagreeing;
      }
    }
    EXPECT_EQ(disagreeing, 0);
  }
}

TEST(FootstepSound, ByMapGroundAndSafeTile) {
  struct Case {
    std::uint8_t map;
    Tile tile;
    bool safe;
    std::string_view step;
  };
  // In these cases a safe tile gives soil whatever the map: tile (50, 50) of map 7 changes from
  // swimming to soil with the flag alone. On map 2 the ground still matters when unsafe, as
  // grounds 0 and 9 give snow but 10 gives soil. Maps 7, 24, 29 and 36 need no grid to give the
  // swimming sound, while maps 1 and 30 fall back to soil.
  const Case cases[] = {
      {0, tile_with_ground(0, 0), false, "pWalk(Grass).wav"},
      {0, tile_with_ground(0, 4), true, "pWalk(Soil).wav"},  // the tavern's floor
      {0, tile_with_ground(0, 1), true, "pWalk(Soil).wav"},  // the market's stone
      {3, tile_with_ground(3, 0), false, "pWalk(Grass).wav"},
      {3, tile_with_ground(3, 1), true, "pWalk(Soil).wav"},
      {2, tile_with_ground(2, 9), false, "pWalk(Snow).wav"},
      {2, tile_with_ground(2, 0), false, "pWalk(Snow).wav"},
      {2, tile_with_ground(2, 3), true, "pWalk(Soil).wav"},
      {2, tile_with_ground(2, 10), false, "pWalk(Soil).wav"},
      {7, {50, 50}, false, "pSwim.wav"},
      {7, {50, 50}, true, "pWalk(Soil).wav"},
      {36, {1, 1}, false, "pSwim.wav"},
      {24, {1, 1}, false, "pSwim.wav"},
      {29, {1, 1}, false, "pSwim.wav"},
      {30, {1, 1}, false, "pWalk(Soil).wav"},
      {1, {50, 50}, false, "pWalk(Soil).wav"},  // no grid
  };
  for (const Case& c : cases) {
    EXPECT_EQ(footstep_sound(grids(), c.map, c.tile.x, c.tile.y, c.safe), c.step)
        << "map " << int{c.map} << " (" << int{c.tile.x} << ", " << int{c.tile.y} << ")";
  }
}

TEST(RideFlag, WhetherAStepIsHeard) {
  using Item = std::optional<ItemCode>;
  struct Case {
    Item left;
    bool wings;
    Item pet;
    bool safe;
    bool heard;
  };
  // The two kinds of tile follow different rules. On a safe tile wings do not silence the step,
  // but item 13/5 in the left hand does. On an unsafe tile wings silence it unless the pet is 13/3
  // or 13/4, and pet 13/37 silences it even without wings. Pet 13/1 changes nothing either way.
  const Case cases[] = {
      {std::nullopt, true, std::nullopt, true, true},
      {ItemCode{13, 5}, false, std::nullopt, true, false},  // the merle's claw on a safe tile
      {ItemCode{13, 5}, false, std::nullopt, false, true},
      {std::nullopt, true, std::nullopt, false, false},
      {std::nullopt, false, std::nullopt, false, true},
      {std::nullopt, false, ItemCode{13, 37}, false, false},
      {std::nullopt, true, ItemCode{13, 3}, false, true},
      {std::nullopt, true, ItemCode{13, 4}, false, true},
      {std::nullopt, true, ItemCode{13, 1}, false, false},
      {std::nullopt, false, ItemCode{13, 1}, false, true},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    EXPECT_EQ(ride_flag(c.left, c.wings, c.pet, c.safe), c.heard) << "case " << i;
  }
}

TEST(MusicTrack, ByMapAndTheTavernOfMapZero) {
  struct Case {
    std::uint8_t map;
    Tile tile;
    std::optional<std::string_view> track;
  };
  const Tile tavern = tile_with_ground(0, 4);
  // Map 0 is tried on two grounds because its track depends on the tile; the other maps use tile
  // (0, 0). A map without a track gives no value rather than a default.
  const Case cases[] = {
      {0, tavern, "Pub.mp3"},                {0, tile_with_ground(0, 1), "main_theme.mp3"},
      {1, {}, "Dungeon.mp3"},                {5, {}, "Dungeon.mp3"},
      {2, {}, "Kaldor.mp3"},                 {3, {}, "Fenna.mp3"},
      {4, {}, "bell_spire_a.mp3"},           {7, {}, "veslin.mp3"},
      {8, {}, "ochran.mp3"},                 {10, {}, "plumar.mp3"},
      {33, {}, "Vael.mp3"},                  {34, {}, "thornby1st.mp3"},
      {37, {}, "ordaran_1st.mp3"},           {38, {}, "ordaran_2nd.mp3"},
      {6, {}, std::nullopt},                 {9, {}, std::nullopt},
      {255, {}, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(sound::music_track(grids(), c.map, c.tile.x, c.tile.y), c.track) << int{c.map};
  }
  // The same tile gave the tavern's track above; with its ground unknown it must count as an
  // ordinary place.
  EXPECT_EQ(sound::music_track(Grids{}, 0, tavern.x, tavern.y), "main_theme.mp3")
      << "without a map-0 grid";
}

TEST(MusicOfTheMoment, TitleCastleAndPlace) {
  const Tile floor = tile_with_ground(0, 4);
  const sound::Place tavern{0, floor.x, floor.y};
  // The first flag allows music at all: with it false the result is empty, with or without a
  // place. With it true, a missing place gives the title's track, and the second flag replaces the
  // place's own track.
  EXPECT_EQ(sound::music_of_moment(grids(), std::nullopt, true, false), "OvridTheme.mp3");
  EXPECT_EQ(sound::music_of_moment(grids(), std::nullopt, false, false), std::nullopt);
  EXPECT_EQ(sound::music_of_moment(grids(), tavern, false, true), std::nullopt);
  EXPECT_EQ(sound::music_of_moment(grids(), tavern, true, true), "iVeradErizad.wav");
  EXPECT_EQ(sound::music_of_moment(grids(), tavern, true, false), "Pub.mp3");
  // Allowed music does not mean there is some: map 6 has no track, and the title's must not take
  // its place.
  EXPECT_EQ(sound::music_of_moment(grids(), sound::Place{6, 0, 0}, true, false), std::nullopt);
}

}  // namespace
}  // namespace ovrid_gui::footsteps
