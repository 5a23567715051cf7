// The ground grids from the embedded map files, the footstep and ride rules, and the music of a
// place.

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "footsteps/footstep.hpp"
#include "footsteps/ground_maker/ground_layout.hpp"
#include "footsteps/grids.hpp"
#include "footsteps/map_file.hpp"
#include "sound/music_track.hpp"

namespace ovrid_gui::footsteps {
namespace {

namespace layout = footsteps::layout;

TEST(MapFileScramble, RoundTripInRunsCarriesTheChainAndTablePosition) {
  std::vector<std::uint8_t> plain(1000);
  std::iota(plain.begin(), plain.end(), std::uint8_t{7});
  std::uint8_t chain = MAP_CHAIN_START;
  const std::vector<std::uint8_t> scrambled = scramble_bytes(plain, 0, chain);
  EXPECT_NE(scrambled, plain);

  std::uint8_t whole_chain = MAP_CHAIN_START;
  EXPECT_EQ(unscramble_bytes(scrambled, 0, whole_chain), plain);
  EXPECT_EQ(whole_chain, chain);

  // Read in three uneven runs, as a reader of a stream would.
  std::uint8_t run_chain = MAP_CHAIN_START;
  std::vector<std::uint8_t> joined;
  for (auto [from, to] : {std::pair<std::size_t, std::size_t>{0, 5}, {5, 333}, {333, 1000}}) {
    const std::span<const std::uint8_t> run(scrambled.data() + from, to - from);
    const std::vector<std::uint8_t> part = unscramble_bytes(run, from, run_chain);
    joined.insert(joined.end(), part.begin(), part.end());
  }
  EXPECT_EQ(joined, plain);

  // The table position comes from the start position given, not from the run.
  std::uint8_t chain_at_5 = MAP_CHAIN_START;
  (void)unscramble_bytes(std::span<const std::uint8_t>(scrambled.data(), 5), 0, chain_at_5);
  const std::span<const std::uint8_t> tail(scrambled.data() + 5, 20);
  EXPECT_NE(unscramble_bytes(tail, 0, chain_at_5), std::vector<std::uint8_t>(plain.begin() + 5, plain.begin() + 25));
}

TEST(GroundGrids, TheBuiltInGridsAreTheFirstLayersOfOurMapFiles) {
  const Grids& built_in = grids();
  ASSERT_EQ(built_in.size(), 3u);
  const std::pair<std::uint8_t, int> expected[] = {{0, 1}, {2, 3}, {3, 4}};
  for (std::size_t i = 0; i < built_in.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(built_in[i].map, expected[i].first);
    const std::vector<std::uint8_t> file = layout::plain_map_file(expected[i].second);
    ASSERT_EQ(file.size(), MAP_FILE_BYTES);
    EXPECT_TRUE(std::equal(built_in[i].ground.begin(), built_in[i].ground.end(), file.begin() + MAP_FILE_HEAD));
  }
  EXPECT_EQ(&grids(), &built_in) << "built once and shared";
}

TEST(GroundGrids, UnknownFileNumbersAreLeftOut) {
  EXPECT_FALSE(unpack_grid({5, 2}));
  const MapFileRef refs[] = {{9, 2}, {2, 3}, {7, 0}};
  const Grids built = build_grids(refs);
  ASSERT_EQ(built.size(), 1u);
  EXPECT_EQ(built[0].map, 2);
}

TEST(GroundGrids, GroundAtIndexesYRowsOfX) {
  Grids fixture(2);
  fixture[0].map = 4;
  fixture[0].ground[std::size_t{3} * 256 + 200] = 9;  // tile (200, 3)
  fixture[1].map = 4;                                // a second entry of a map never counts
  EXPECT_EQ(ground_at(fixture, 4, 200, 3), 9);
  EXPECT_EQ(ground_at(fixture, 4, 3, 200), 0);
  EXPECT_EQ(ground_at(fixture, 5, 200, 3), std::nullopt);
  EXPECT_EQ(ground_at(grids(), 0, layout::TAVERN_TILE.x, layout::TAVERN_TILE.y), layout::TAVERN_FLOOR);
}

TEST(FootstepSound, ByMapGroundAndSafeTile) {
  struct Case {
    std::uint8_t map;
    layout::Tile tile;
    bool safe;
    std::string_view step;
  };
  const Case cases[] = {
      {0, layout::BESIDE_TAVERN, false, "pWalk(Grass).wav"},
      {0, layout::TAVERN_TILE, false, "pWalk(Soil).wav"},
      {0, layout::MAP0_ROAD_TILE, true, "pWalk(Soil).wav"},
      {3, layout::MAP3_GRASS_TILE, false, "pWalk(Grass).wav"},
      {3, layout::MAP3_SOIL_TILE, false, "pWalk(Soil).wav"},
      {2, layout::DEEP_SNOW_TILE, false, "pWalk(Snow).wav"},  // ground 9
      {2, layout::SNOW_ROAD_TILE, false, "pWalk(Soil).wav"},  // ground 3
      {2, layout::ROCK_TILE, false, "pWalk(Soil).wav"},       // ground 10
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
  EXPECT_EQ(ground_at(grids(), 2, layout::DEEP_SNOW_TILE.x, layout::DEEP_SNOW_TILE.y), 9);
  EXPECT_EQ(ground_at(grids(), 2, layout::ROCK_TILE.x, layout::ROCK_TILE.y), layout::ROCK);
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
    layout::Tile tile;
    std::optional<std::string_view> track;
  };
  const Case cases[] = {
      {0, layout::TAVERN_TILE, "Pub.mp3"},   {0, layout::BESIDE_TAVERN, "main_theme.mp3"},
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
  EXPECT_EQ(sound::music_track(Grids{}, 0, layout::TAVERN_TILE.x, layout::TAVERN_TILE.y), "main_theme.mp3")
      << "without a map-0 grid";
}

TEST(MusicOfTheMoment, TitleCastleAndPlace) {
  const sound::Place tavern{0, layout::TAVERN_TILE.x, layout::TAVERN_TILE.y};
  EXPECT_EQ(sound::music_of_moment(grids(), std::nullopt, true, false), "OvridTheme.mp3");
  EXPECT_EQ(sound::music_of_moment(grids(), std::nullopt, false, false), std::nullopt);
  EXPECT_EQ(sound::music_of_moment(grids(), tavern, false, true), std::nullopt);
  EXPECT_EQ(sound::music_of_moment(grids(), tavern, true, true), "iVeradErizad.wav");
  EXPECT_EQ(sound::music_of_moment(grids(), tavern, true, false), "Pub.mp3");
  EXPECT_EQ(sound::music_of_moment(grids(), sound::Place{6, 0, 0}, true, false), std::nullopt);
}

}  // namespace
}  // namespace ovrid_gui::footsteps
