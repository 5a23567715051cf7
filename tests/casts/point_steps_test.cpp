// The jagged line of a bolt and points on an arc.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "casts/point_steps.hpp"

namespace ovrid_gui::casts {
namespace {

TEST(JaggedLine, OneSegmentIsItsTwoEndPoints) {
  std::vector<Point> points;
  jagged_line_points({10, 20}, {30, -40}, {0.8f, 0.6f}, 77, 1, 0, 1, points);
  EXPECT_EQ(points, (std::vector<Point>{{10, 20}, {40, -20}}));
}

TEST(JaggedLine, SeedsShareTheEndsAndDifferInsideWithinSixPoints) {
  const Point start{0, 0}, direction{100, 0}, normal{0, 1};
  std::vector<Point> first, second;
  jagged_line_points(start, direction, normal, 1, 8, 0, 8, first);
  jagged_line_points(start, direction, normal, 2, 8, 0, 8, second);
  ASSERT_EQ(first.size(), 9u);
  EXPECT_EQ(first.front(), second.front());
  EXPECT_EQ(first.back(), second.back());
  EXPECT_EQ(first.back(), (Point{100, 0}));
  bool differ = false;
  for (std::size_t i = 1; i < 8; ++i) {
    EXPECT_FLOAT_EQ(first[i].x, 12.5f * static_cast<float>(i));
    EXPECT_GE(first[i].y, -6.0f);
    EXPECT_LT(first[i].y, 6.0f);
    differ = differ || first[i].y != second[i].y;
  }
  EXPECT_TRUE(differ);

  // The same seed and count give the same bolt, and a sub-range gives its part of it.
  std::vector<Point> again;
  jagged_line_points(start, direction, normal, 1, 8, 3, 5, again);
  EXPECT_EQ(again, (std::vector<Point>{first[3], first[4], first[5]}));
}

TEST(JaggedLine, TheJitterOfAKnownIndex) {
  // i = 1, seed 0: h = 0x9e3779b9 ^ 0x85ebca6b = 0x1bdcb3d2; after the shift and multiply, k = 0x7f8e.
  std::vector<Point> points;
  jagged_line_points({0, 0}, {0, 0}, {1, 0}, 0, 2, 1, 1, points);
  std::uint32_t h = 0x9e3779b9u ^ 0x85ebca6bu;
  h ^= h >> 15;
  h *= 739982445u;
  const std::uint32_t k = ((h >> 12) ^ h) & 0xFFFFu;
  EXPECT_FLOAT_EQ(points.at(0).x, (static_cast<float>(k) / 65536.0f - 0.5f) * 12.0f);
}

TEST(ArcPoints, RunFromMinusToPlusTheHalfAngle) {
  std::vector<Point> flat;
  arc_points({5, 5}, 10, 0.0f, 4, 0, 4, flat);
  EXPECT_EQ(flat, std::vector<Point>(5, Point{15, 5}));

  std::vector<Point> arc;
  arc_points({0, 0}, 2, 1.5707964f, 2, 0, 2, arc);
  ASSERT_EQ(arc.size(), 3u);
  EXPECT_NEAR(arc[0].x, 0.0f, 1e-6f);
  EXPECT_NEAR(arc[0].y, -2.0f, 1e-6f);
  EXPECT_NEAR(arc[1].x, 2.0f, 1e-6f);
  EXPECT_NEAR(arc[2].y, 2.0f, 1e-6f);
}

}  // namespace
}  // namespace ovrid_gui::casts
