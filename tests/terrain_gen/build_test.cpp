// Building a map from its description: the shapes in painting order, the noise's cover and its
// seeds, the ground layer, the move gates paved and joined to the town by carved paths, and the
// faults of places that break their rules.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "terrain-gen/build.hpp"
#include "terrain-gen/reach.hpp"

namespace terrain_gen {
namespace {

// Throws on a description that does not parse, so a typing error in a test's text fails that test
// with its line and reason, before the empty result is read.
Description described(std::string_view text) {
  auto description = parse_description(text);
  if (!description) throw std::runtime_error(std::to_string(description.error().line) + ": " + description.error().text);
  return std::move(*description);
}

// Rows are y and characters x, as the client's grid tests draw them: '.' grass, 's' paving,
// 'e' earth, 't' thicket, 'b' brick, 'v' void.
std::vector<std::string> drawn(const Tiles& tiles, int x0, int y0, int x1, int y1) {
  // Both corners are included: 0, 0 to 18, 7 gives eight rows of 19 characters. An attribute
  // without a letter shows as '?', so it cannot pass for one of the known tiles.
  std::vector<std::string> rows;
  for (int y = y0; y <= y1; ++y) {
    std::string row;
    for (int x = x0; x <= x1; ++x) {
      switch (tiles[at(x, y)]) {
        case 0: row += '.'; break;
        case 1: row += 's'; break;
        case 2: row += 'e'; break;
        case 4: row += 't'; break;
        case 5: row += 'b'; break;
        case 8: row += 'v'; break;
        default: row += '?';
      }
    }
    rows.push_back(row);
  }
  return rows;
}

// Later paints cover earlier ones. The ring has the same edge as the grass rect, so it shows only
// because it comes second, and the earth needs the void to be there already.
TEST(BuildMap, PaintsItsShapesInOrder) {
  const Authored map = build_map(described(R"(file 1
class plain
thicket all
grass rect 2 2 9 6
brick ring 2 2 9 6
void disc 5 4 1
paving grid 11 2 17 6 step 3 width 1
earth near void width 1 on grass
town 11 2
)"),
                                 {});
  // The disc of radius 1 fills the whole block from (4, 3) to (6, 5), corners included. The grid
  // sets single tiles at x 11, 14, 17 and y 2, 5. Earth reaches one tile from the void, to x = 3
  // and x = 7, while x = 8 stays grass; "on grass" keeps the brick at y = 2 and y = 6 from turning
  // to earth.
  EXPECT_EQ(drawn(map.attributes, 0, 0, 18, 7), (std::vector<std::string>{
                                                    "ttttttttttttttttttt",
                                                    "ttttttttttttttttttt",
                                                    "ttbbbbbbbbtsttsttst",
                                                    "ttbevvve.bttttttttt",
                                                    "ttbevvve.bttttttttt",
                                                    "ttbevvve.btsttsttst",
                                                    "ttbbbbbbbbttttttttt",
                                                    "ttttttttttttttttttt",
                                                }));
  EXPECT_EQ(map.faults, std::vector<std::string>{});
  EXPECT_FALSE(map.ground.has_value()) << "no ground lines, no ground layer";
}

TEST(BuildMap, NoiseCoversItsShareTheSameWayEveryTimeAndOtherwiseForAnotherSeed) {
  // The map's own seed stays at 9, so any difference between two results comes from the seed on
  // the noise line.
  const auto noise_map = [](int seed) {
    return build_map(described("file 1\nclass plain\nseed 9\npaving rect 0 0 3 3\nvoid noise cover 25 grain 6 within 0 0 99 99 seed " +
                               std::to_string(seed) + "\ntown 0 0\n"),
                     {})
        .attributes;
  };
  const Tiles first = noise_map(5);
  EXPECT_EQ(first, noise_map(5));
  EXPECT_NE(first, noise_map(6));
  int covered = 0;
  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < 100; ++x) covered += first[at(x, y)] == 8 ? 1 : 0;
  }
  // The rect has 100 x 100 tiles, and 25 percent of them is 2500. The cover may not fall short,
  // but it may run over by fewer than 100 tiles.
  EXPECT_GE(covered, 2500);
  EXPECT_LT(covered, 2600);
  EXPECT_EQ(std::count(first.begin() + at(0, 100), first.end(), 8), 0) << "nothing outside its rect";
}

TEST(BuildMap, TheGroundLayerLooksAtTheAttributes) {
  const Authored map = build_map(described(R"(file 1
class plain
grass all
paving rect 0 0 4 4
ground 1 where paving
ground 4 rect 1 1 2 2
town 3 3
)"),
                                 {});
  ASSERT_TRUE(map.ground.has_value());
  EXPECT_EQ((*map.ground)[at(0, 0)], 1);
  // Both ground lines cover (2, 2), and the later one wins. (5, 5) lies outside the paving, so no
  // line touches it and it stays 0.
  EXPECT_EQ((*map.ground)[at(2, 2)], 4);
  EXPECT_EQ((*map.ground)[at(5, 5)], 0);
}

constexpr std::string_view WALLED_TOWN = R"(file 1
class plain
thicket all
paving rect 10 10 14 14
town 12 12
arrival 13 13
connect grass width 1 through thicket=2
)";

TEST(BuildMap, PavesItsGatesAndCarvesPathsToThemFromTheTown) {
  // A gate of 2 x 2 tiles at x 40..41, y 12..13, with number 7. The paving ends at x = 14, so a
  // straight path cuts x 15..39, which is 25 tiles.
  const std::vector<GateRect> gates{{40, 12, 41, 13, 7}};
  const Authored map = build_map(described(WALLED_TOWN), gates);
  EXPECT_EQ(map.faults, std::vector<std::string>{});
  const std::vector<std::uint8_t> reached = reachable_from(map.attributes, 12, 12);
  for (int y = 12; y <= 13; ++y) {
    for (int x = 40; x <= 41; ++x) {
      EXPECT_EQ(map.attributes[at(x, y)], 0) << "paved";
      EXPECT_EQ(reached[at(x, y)], 1) << "joined";
    }
  }
  // The cheapest path is the straight one: 25 tiles of thicket cut, no more.
  EXPECT_EQ(std::count(map.attributes.begin(), map.attributes.end(), 0), 25 + 4);
}

TEST(BuildMap, NamesEveryPlaceThatBreaksItsRule) {
  const std::vector<GateRect> gates{{40, 12, 41, 13, 7}};
  std::string text(WALLED_TOWN);
  text += R"(brick ring 30 2 50 22
grass rect 20 30 21 31
arrival 20 30
spawn 11 11
spawn 0 0
)";
  const Authored map = build_map(described(text), gates);
  const std::vector<std::string> expected{
      "gate 7: (40, 12) cannot be reached from the town",
      "gate 7: (41, 12) cannot be reached from the town",
      "gate 7: (40, 13) cannot be reached from the town",
      "gate 7: (41, 13) cannot be reached from the town",
      "line 10: arrival (20, 30) stands on 0, outside the safe zone",
      "line 11: spawn (11, 11) stands in the safe zone",
      "line 12: spawn (0, 0) stands on a blocked tile (4)",
  };
  // Compares the whole list, so order counts too: gate tiles first, row by row, then the places by
  // their line.
  EXPECT_EQ(map.faults, expected);
}

}  // namespace
}  // namespace terrain_gen
