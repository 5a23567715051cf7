// The effect canvas and the shapes every builder shares.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "casts/effect_shapes.hpp"
#include "casts/cell_checks.hpp"

namespace ovrid_gui::casts {
namespace {

using paint::argb;
using testing::drawn;

constexpr Colour RED = argb(0xFFFF0000);
constexpr Colour BLUE = argb(0xFF0000FF);

TEST(EffectCells, APointTakesItsCellAndTheFirstColourStays) {
  struct Case {
    float x, y;
    float cell_x, cell_y;
  };
  // Halves round away from zero; the cell is stored at twice its column and row.
  const Case cases[] = {{3.0f, 1.0f, 4, 2}, {-1.0f, -1.0f, -2, -2}, {0.9f, -0.9f, 0, 0}, {5.0f, -3.0f, 6, -4}};
  for (const Case& c : cases) {
    EffectCells cells;
    cells.plot(c.x, c.y, RED, true);
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_EQ(cells.cells()[0], (Cell{c.cell_x, c.cell_y, RED, true})) << c.x << ", " << c.y;
  }

  EffectCells cells;
  cells.plot(3.0f, 1.0f, RED, false);
  cells.plot(4.9f, 2.9f, BLUE, true);  // the same cell
  cells.plot(3.0f, 1.0f, argb(0x00FFFFFF), true);
  cells.plot(40.0f, 40.0f, argb(0x00FFFFFF), true);  // clear: it does not take the cell
  cells.plot(40.0f, 40.0f, BLUE, true);
  ASSERT_EQ(cells.size(), 2u);
  EXPECT_EQ(cells.cells()[0], (Cell{4, 2, RED, false}));
  EXPECT_EQ(cells.cells()[1], (Cell{40, 40, BLUE, true}));
}

TEST(EffectCells, FarAndBrokenPointsSaturate) {
  EffectCells cells;
  cells.plot(std::numeric_limits<float>::infinity(), -1e30f, RED, true);
  cells.plot(std::nanf(""), std::nanf(""), RED, true);
  cells.plot(0.4f, 0.4f, BLUE, true);  // cell (0, 0), taken by the NaN point
  ASSERT_EQ(cells.size(), 2u);
  EXPECT_EQ(cells.cells()[0].x, 2.0f * 2147483647.0f);
  EXPECT_EQ(cells.cells()[0].y, 2.0f * -2147483648.0f);
  EXPECT_EQ(cells.cells()[1], (Cell{0, 0, RED, true}));
}

TEST(EffectCells, AClearedCanvasStartsEmptyAndKeepsWorkingPastManyCells) {
  EffectCells cells;
  for (int round = 0; round < 3; ++round) {
    cells.clear();
    EXPECT_EQ(cells.size(), 0u);
    // Far more cells than the first table holds, near the origin and far from it (every other
    // one 600 points to the left), every one new, then every one again.
    const auto at = [](int i) { return 2.0f * static_cast<float>(i % 60) - (i % 2 == 0 ? 0.0f : 600.0f); };
    for (int i = 0; i < 3000; ++i) cells.plot(at(i), 2.0f * static_cast<float>(i / 60), RED, true);
    for (int i = 0; i < 3000; ++i) cells.plot(at(i), 2.0f * static_cast<float>(i / 60), BLUE, true);
    ASSERT_EQ(cells.size(), 3000u);
    EXPECT_EQ(testing::count_of(cells.cells(), RED), 3000u);
  }
}

TEST(EffectShapes, LinePlotsBothEndsEveryTwoPoints) {
  const auto dot = drawn([](EffectCells& c) { line(c, 0, 0, 0, 0, RED, true); });
  EXPECT_EQ(dot, (std::vector<Cell>{{0, 0, RED, true}}));

  const auto row = drawn([](EffectCells& c) { line(c, 0, 0, 10, 0, RED, false); });
  ASSERT_EQ(row.size(), 6u);
  for (std::size_t i = 0; i < row.size(); ++i) EXPECT_EQ(row[i], (Cell{2.0f * static_cast<float>(i), 0, RED, false}));

  EXPECT_TRUE(drawn([](EffectCells& c) { line(c, 0, 0, 500, 300, argb(0x00FF0000), true); }).empty());
}

TEST(EffectShapes, GroundRingLiesFlatAndBehind) {
  // trunc(pi) = 3 points at a third of a turn apart: (2, 0), (-1, 0.866) and, its cosine just above
  // -0.5 in 32-bit float, (-0.9999998, -0.866), which rounds into the middle column.
  const auto small = drawn([](EffectCells& c) { ground_ring(c, 2, 2, RED); });
  EXPECT_EQ(small, (std::vector<Cell>{{2, 0, RED, false}, {-2, 0, RED, false}, {0, 0, RED, false}}));
  EXPECT_TRUE(drawn([](EffectCells& c) { ground_ring(c, 0, 2, RED); }).empty());
  EXPECT_TRUE(drawn([](EffectCells& c) { ground_ring(c, 30, 2, argb(0x00FFFFFF)); }).empty());

  const auto wide = drawn([](EffectCells& c) { ground_ring_at(c, 100, 50, 40, 1.5f, RED); });
  ASSERT_FALSE(wide.empty());
  for (const Cell& cell : wide) {
    EXPECT_LE(std::fabs(cell.x - 100), 41.0f);
    EXPECT_LE(std::fabs(cell.y - 50), 21.0f);
    EXPECT_FALSE(cell.front);
  }
  EXPECT_EQ(wide.front(), (Cell{140, 50, RED, false}));  // it starts at the right-most point
}

TEST(EffectShapes, MixIsTheSeedHash) {
  // 0 ^ 0x85ebca6b, shifted, multiplied and shifted as written: low bits 0x5f59.
  std::uint32_t v = 0x85ebca6bu;
  v ^= v >> 15;
  v *= 0x2c1b3c6du;
  v ^= v >> 12;
  EXPECT_EQ(mix(0), static_cast<float>(v & 0xFFFFu) / 65536.0f);
  EXPECT_EQ(mix(12345), mix(12345));
  EXPECT_NE(mix(1), mix(2));
  for (std::uint32_t s = 0; s < 2000; ++s) {
    const float m = mix(s * GOLDEN);
    ASSERT_GE(m, 0.0f);
    ASSERT_LT(m, 1.0f);
  }
  EXPECT_EQ(noise(7), mix(7 * GOLDEN));
}

TEST(EffectShapes, ColoursAndFades) {
  const Colour a = argb(0x80102030);
  const Colour b = argb(0x40F0E0D0);
  EXPECT_EQ(lerp_colour(a, b, -3), argb(0xFF102030));
  EXPECT_EQ(lerp_colour(a, b, 7), argb(0xFFF0E0D0));
  EXPECT_EQ(lerp_colour(argb(0xFF000000), argb(0xFF030303), 0.5f), argb(0xFF020202));  // 1.5 rounds away
  EXPECT_EQ(rgb(-4, 300.2f, 127.5f), argb(0xFF00FF80));
  EXPECT_EQ(faded(argb(0xFF70B0F8), 0.8f), argb(0xCC5A8DC6));
  EXPECT_EQ(alpha_of(0.3f * 0.2f), 15);
  EXPECT_EQ(alpha_of(-1), 0);
  EXPECT_EQ(alpha_of(std::nanf("")), 0);

  EXPECT_EQ(fade_out(0.5f, 0.3f), 1.0f);
  EXPECT_FLOAT_EQ(fade_out(0.85f, 0.3f), 0.5f);
  EXPECT_EQ(fade_out(1.2f, 0.3f), 0.0f);
}

TEST(EffectShapes, UnitDirectionFallsBackToTheAngleBelowOneCell) {
  const Point near = unit_direction(0.5f, 1, 1);
  EXPECT_EQ(near.x, std::cos(0.5f));
  EXPECT_EQ(near.y, std::sin(0.5f));
  const Point far = unit_direction(0.5f, 30, -40);
  EXPECT_FLOAT_EQ(far.x, 0.6f);
  EXPECT_FLOAT_EQ(far.y, -0.8f);
}

TEST(EffectShapes, SaturatingConversions) {
  EXPECT_EQ(trunc_u32(-3.5f), 0u);
  EXPECT_EQ(trunc_u32(std::nanf("")), 0u);
  EXPECT_EQ(trunc_u32(4294967040.0f), 4294967040u);
  EXPECT_EQ(trunc_u32(5e9f), 4294967295u);
  EXPECT_EQ(floor_u32(2.99f), 2u);
  EXPECT_EQ(round_i32(-2.5f), -3);
  EXPECT_EQ(round_i32(3e9f), 2147483647);
}

TEST(EffectShapes, OrderByDescendingKeepsEqualKeysInOrder) {
  const float keys[] = {1, 3, 1, 5, 3, -2};
  std::uint8_t order[6];
  order_by_descending(keys, order);
  EXPECT_EQ(std::vector<int>(order, order + 6), (std::vector<int>{3, 1, 4, 0, 2, 5}));
}

}  // namespace
}  // namespace ovrid_gui::casts
