// Edges on whole physical pixels: round(v × ppp) / ppp, halves away from zero.

#include <gtest/gtest.h>

#include "paint/recording_painter.hpp"
#include "paint/snapped.hpp"

namespace ovrid_gui::paint {
namespace {

// Checks the rounding first on single values and then on the four edges of a filled rectangle,
// which must go through the same rule one by one.
TEST(Snap, RoundsToWholePhysicalPixelsHalvesAwayFromZero) {
  struct Case {
    float v, ppp, expected;
  };
  const Case cases[] = {
      {10.4f, 1.0f, 10.0f},
      {10.5f, 1.0f, 11.0f},
      {-0.5f, 1.0f, -1.0f},
      {-0.4f, 1.0f, 0.0f},
      {101.0f, 1.5f, 152.0f / 1.5f},  // 151.5 physical pixels round up to 152
      {1.25f, 2.0f, 1.5f},
  };
  // The comparison allows for float error because 152 / 1.5 has no exact float.
  for (const Case& c : cases) EXPECT_FLOAT_EQ(snap(c.v, c.ppp), c.expected) << c.v << " at " << c.ppp;
}

TEST(FillRectPx, SnapsEachEdgeOnItsOwn) {
  RecordingPainter painter(1.5f);
  // In physical pixels the edges are 0.3, 0.6, 3 and 15.15, which round to 0, 1, 3 and 15.
  // Rounding the height instead, 14.55 to 15, would put the bottom at 16.
  fill_rect_px(painter, {0.2f, 0.4f, 2.0f, 10.1f}, argb(0xFF102030));
  const auto rects = painter.all<shape::FilledRect>();
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_FLOAT_EQ(rects[0].rect.left, 0.0f);
  EXPECT_FLOAT_EQ(rects[0].rect.top, 2.0f / 3.0f);
  EXPECT_FLOAT_EQ(rects[0].rect.right, 2.0f);
  EXPECT_FLOAT_EQ(rects[0].rect.bottom, 10.0f);
  EXPECT_EQ(rects[0].rounding, 0.0f);
}

}  // namespace
}  // namespace ovrid_gui::paint
