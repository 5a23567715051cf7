#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ovrid_client/region/direction.hpp"
#include "ovrid_client/region/saturating.hpp"
#include "ovrid_client/region/tile_pos.hpp"

namespace ovrid_client::region {
namespace {

TEST(TilePos, PacksMapXAndY) {
  const TilePos pos{3, 0x12, 0x34};
  EXPECT_EQ(pos.packed(), 0x0034'1203U);
  EXPECT_EQ(pos.map(), 3);
  EXPECT_EQ(pos.x(), 0x12);
  EXPECT_EQ(pos.y(), 0x34);
  EXPECT_EQ(TilePos::from_packed(0xFF34'1203U), pos);  // the top byte is always zero
}

TEST(TilePos, DistanceIsTheLargerDifferenceOnOneMap) {
  EXPECT_EQ(tile_distance({1, 10, 10}, {1, 13, 8}), 3);
  EXPECT_EQ(tile_distance({1, 10, 10}, {1, 10, 10}), 0);
  EXPECT_EQ(tile_distance({0, 0, 255}, {0, 255, 0}), 255);
  EXPECT_EQ(tile_distance({1, 10, 10}, {2, 10, 10}), std::nullopt);
}

TEST(TilePos, CircleIsEuclidean) {
  EXPECT_TRUE(within_circle({0, 50, 50}, {0, 52, 52}, 3));   // 8 <= 9
  EXPECT_FALSE(within_circle({0, 50, 50}, {0, 53, 51}, 3));  // 10 > 9, though the distance is 3
  EXPECT_TRUE(within_circle({0, 50, 50}, {0, 47, 50}, 3));
  EXPECT_FALSE(within_circle({0, 50, 50}, {1, 50, 50}, 3));
  EXPECT_FALSE(within_circle({0, 0, 0}, {0, 255, 255}, 255));
}

TEST(Direction, EachNeighbourHasItsRowOfTheTable) {
  for (Direction d = 0; d < 8; ++d) {
    const TilePos to{0, static_cast<std::uint8_t>(100 + DIRECTION_STEPS[d].dx),
                     static_cast<std::uint8_t>(100 + DIRECTION_STEPS[d].dy)};
    EXPECT_EQ(direction_between({0, 100, 100}, to), d);
    EXPECT_EQ(is_straight(d), d % 2 == 1);
  }
}

TEST(Direction, BetweenTilesCountsDiagonalFromTwoFifths) {
  struct Case {
    int dx, dy;
    std::optional<Direction> expected;
  };
  const Case cases[] = {
      {2, 5, 4},    // exactly 2:5: both components count
      {1, 3, 5},    // 5·1 < 2·3: x does not count
      {-5, -2, 0},  // exactly 2:5 the other way
      {-5, -1, 7},  {3, -1, 3}, {0, -9, 1}, {-2, 5, 6}, {2, -5, 2}, {0, 0, std::nullopt},
  };
  for (const Case& c : cases) {
    const TilePos to{0, static_cast<std::uint8_t>(20 + c.dx), static_cast<std::uint8_t>(20 + c.dy)};
    EXPECT_EQ(direction_between({0, 20, 20}, to), c.expected) << c.dx << "," << c.dy;
  }
  EXPECT_EQ(direction_between({0, 20, 20}, {1, 25, 20}), std::nullopt);
}

TEST(Direction, StepsNeverWrap) {
  EXPECT_EQ(step_from({0, 5}, 7), std::nullopt);
  EXPECT_EQ(step_from({255, 5}, 3), std::nullopt);
  EXPECT_EQ(step_from({5, 0}, 2), std::nullopt);
  EXPECT_EQ(step_from({5, 255}, 5), std::nullopt);
  EXPECT_EQ(step_from({5, 5}, 4 | 0xF8), (Tile{6, 6}));  // only the low three bits count
}

TEST(Heading, RoundsToTheNearestOf256Parts) {
  struct Case {
    float dx, dy;
    Heading expected;
  };
  const Case cases[] = {
      {1, 0, 64},    {0, -1, 0},   {0, 1, 128}, {-1, 0, 192}, {1, -1, 32},
      {-1, -1, 224}, {2, -5, 16},  {-1, -100, 0},  // 255.59 rounds to 256, which is 0
      {1, 1, 96},    {-1, 1, 160},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(heading_of_vector(c.dx, c.dy), c.expected) << c.dx << "," << c.dy;
  }
  EXPECT_EQ(heading_of_vector(0, 0), std::nullopt);
  EXPECT_EQ(heading_between({0, 10, 10}, {0, 12, 5}), 16);
  EXPECT_EQ(heading_between({0, 10, 10}, {0, 10, 10}), std::nullopt);
  EXPECT_EQ(heading_between({0, 10, 10}, {1, 12, 5}), std::nullopt);
}

TEST(Heading, OddFloatsGiveAHeadingWithoutUndefinedConversions) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  EXPECT_EQ(heading_of_vector(nan, 1), 0);
  EXPECT_EQ(heading_of_vector(inf, 0), 64);
  EXPECT_EQ(heading_of_vector(0, -inf), 0);
  EXPECT_EQ(heading_of_vector(1e30F, -1e-30F), 64);
}

TEST(Saturating, ClampsAndMapsNanToZero) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(saturating_cast<std::uint8_t>(nan), 0);
  EXPECT_EQ(saturating_cast<std::uint8_t>(-3.5), 0);
  EXPECT_EQ(saturating_cast<std::uint8_t>(255.9), 255);
  EXPECT_EQ(saturating_cast<std::uint8_t>(256.0), 255);
  EXPECT_EQ(saturating_cast<std::uint32_t>(4294967296.0F), std::numeric_limits<std::uint32_t>::max());
  EXPECT_EQ(saturating_cast<std::uint32_t>(4294967040.0F), 4294967040U);
  EXPECT_EQ(saturating_cast<std::int32_t>(-1e20F), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(saturating_cast<std::int64_t>(9.3e18), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(saturating_cast<std::int16_t>(-7.9), -7);
  EXPECT_EQ(saturating_round<std::int32_t>(-2.5), -3);  // halves away from zero
  EXPECT_EQ(saturating_round<std::uint16_t>(std::numeric_limits<float>::infinity()), 65535);
}

}  // namespace
}  // namespace ovrid_client::region
