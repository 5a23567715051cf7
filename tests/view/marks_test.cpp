// The crosshair's eight bars and the foot shadow, on whole physical pixels.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "paint/recording_painter.hpp"
#include "view/marks.hpp"

namespace ovrid_gui::view {


namespace {

using paint::Rect;
using paint::RecordingPainter;
using paint::shape::FilledRect;

// Each corner is a 4 x 2 bar and a 2 x 4 bar that overlap in the outermost 2 x 2 square, 7 points
// from the centre both ways. The bars are compared by index, so the painting order counts: top
// left, top right, bottom left, bottom right, the flat bar first.
TEST(Crosshair, FourCornerBracketsAroundThePoint) {
  RecordingPainter painter;
  paint_crosshair(painter, {100, 50});
  const std::vector<Rect> bars{
      {93, 43, 97, 45}, {93, 43, 95, 47}, {103, 43, 107, 45}, {105, 43, 107, 47},
      {93, 55, 97, 57}, {93, 53, 95, 57}, {103, 55, 107, 57}, {105, 53, 107, 57},
  };
  const auto painted = painter.all<FilledRect>();
  ASSERT_EQ(painted.size(), bars.size());
  for (std::size_t i = 0; i < bars.size(); ++i) {
    EXPECT_EQ(painted[i].rect, bars[i]) << "bar " << i + 1;
    EXPECT_EQ(painted[i].colour, paint::argb(0xFFF0E060));
  }
}

TEST(Crosshair, SnapsEveryEdge) {
  RecordingPainter painter(1.5f);
  paint_crosshair(painter, {100.2f, 50.2f});
  for (const FilledRect& bar : painter.all<FilledRect>()) {
    for (const float edge : {bar.rect.left, bar.rect.top, bar.rect.right, bar.rect.bottom}) {
      // An edge is snapped when it is a whole number of physical pixels: the left one at 93.2 is
      // 139.8 pixels and moves to 140.
      EXPECT_FLOAT_EQ(edge * 1.5f, std::round(edge * 1.5f));
    }
  }
}

// The shadow is max(9.6, width / 2) wide, centred on the point: width 40 gives 20, from 90 to 110,
// and the minimum holds for widths below 19.2.
TEST(FootShadow, HalfTheFigureWidthButNeverBelowNinePointSix) {
  struct Case {
    float width;
    Rect bar;
  };
  const Case cases[] = {
      {0.0f, {95.2f, 48.5f, 104.8f, 51.5f}},  // 9.6 wide, 3 high; at ppp 10 every edge is whole
      {40.0f, {90.0f, 48.5f, 110.0f, 51.5f}},
  };
  for (const Case& c : cases) {
    RecordingPainter painter(10.0f);
    paint_foot_shadow(painter, {100, 50}, c.width);
    const auto painted = painter.all<FilledRect>();
    ASSERT_EQ(painted.size(), 1u);
    EXPECT_FLOAT_EQ(painted[0].rect.left, c.bar.left) << c.width;
    EXPECT_FLOAT_EQ(painted[0].rect.top, c.bar.top);
    EXPECT_FLOAT_EQ(painted[0].rect.right, c.bar.right);
    EXPECT_FLOAT_EQ(painted[0].rect.bottom, c.bar.bottom);
    EXPECT_EQ(painted[0].colour, paint::argb(0x5A000000));
  }
}

}  // namespace
}  // namespace ovrid_gui::view
