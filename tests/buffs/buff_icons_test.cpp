// Buff icons: the elapsed shade's fan, the seconds below the square, and what scales with it.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

#include "buffs/icons.hpp"
#include "paint/recording_painter.hpp"

namespace ovrid_gui::buffs {
namespace {

using namespace std::chrono_literals;
namespace shape = paint::shape;

const Instant T0 = Instant{} + 3000s;
// A 120 s buff makes the numbers below easy to trace: 30 s passed is a quarter of the fan, 90 s
// three quarters.
const BuffEntry DEFENCE{kind_of_code(27), T0, T0 + 120s};

// The vertex counts follow from n segments, which come to 48 for a whole turn: a quarter gives n =
// 12 and 12 + 2 = 14 vertices, three quarters 36 + 2 = 38, a full shade 50. A buff whose end
// equals its start counts as fully passed, while one with nothing passed yet has no fan at all.
// Floats near 120 lie about 0.000008 apart, so one nanosecond is lost in rounding but a
// millisecond is not.
TEST(BuffIcons, TheFanCoversThePassedPartOfTheDuration) {
  const paint::Rect square{0, 0, 30, 30};
  const struct {
    const char* name;
    BuffEntry entry;
    Instant now;
    std::size_t vertices;  // centre plus n + 1
  } cases[] = {
      {"90 s of 120 left", DEFENCE, T0 + 30s, 14},
      {"30 s left", DEFENCE, T0 + 90s, 38},
      {"passed", DEFENCE, T0 + 200s, 50},
      {"no length", {kind_of_code(16), T0, T0}, T0, 50},
      {"not started", DEFENCE, T0 - 5s, 0},
      {"just started", DEFENCE, T0, 0},
      {"a nanosecond in: 119.999999999 s left reads as 120 in f32", DEFENCE, T0 + 1ns, 0},
      {"a millisecond in", DEFENCE, T0 + 1ms, 3},  // n is at least 1
  };
  for (const auto& c : cases) {
    const Fan fan = elapsed_fan(c.entry, square, c.now);
    EXPECT_EQ(fan.vertices.size(), c.vertices) << c.name;
    // A fan of n segments has n triangles, and n is vertices - 2: 14 vertices need 36 indices. The
    // zero case stands apart because 0 - 2 would wrap in an unsigned type.
    EXPECT_EQ(fan.indices.size(), c.vertices == 0 ? 0 : 3 * (c.vertices - 2)) << c.name;
  }
  const Fan quarter = elapsed_fan(DEFENCE, square, T0 + 30s);
  // Half the diagonal, about 21.2, lets the fan reach the square's corners. Its rim therefore lies
  // partly outside the square, so the drawing depends on a clip.
  const float radius = std::hypot(30.0f, 30.0f) / 2;
  EXPECT_EQ(quarter.vertices[0].pos, (paint::Point{15, 15}));
  EXPECT_NEAR(quarter.vertices[1].pos.x, 15, 1e-4);  // straight up
  EXPECT_NEAR(quarter.vertices[1].pos.y, 15 - radius, 1e-4);
  EXPECT_NEAR(quarter.vertices.back().pos.x, 15 + radius, 1e-4);  // a quarter turn clockwise
  EXPECT_NEAR(quarter.vertices.back().pos.y, 15, 1e-4);
  EXPECT_EQ(quarter.vertices[0].colour, paint::argb(0x96000000));
  EXPECT_FLOAT_EQ(elapsed_fraction(DEFENCE, T0 + 30s), 0.25f);
}

// The colour goes with the rounded figure: 10.2 s shows 11 and stays pale, 10 s shows 10 and is
// red. A buff past its end shows 0, not a negative number.
TEST(BuffIcons, SecondsLeftRoundUpAndTurnRedBelowEleven) {
  const struct {
    std::chrono::nanoseconds left;
    const char* text;
    std::uint32_t colour;
  } cases[] = {{30s, "30", 0xFFF0E6C8}, {10200ms, "11", 0xFFF0E6C8}, {10s, "10", 0xFFFF5848},
               {1ns, "1", 0xFFFF5848},  {-5s, "0", 0xFFFF5848}};
  for (const auto& c : cases) {
    paint::RecordingPainter painter;
    const paint::Rect square{100, 10, 130, 40};
    // The clock is set back from the buff's end, so a left of -5 s paints five seconds after it.
    paint_icons(std::vector{DEFENCE}, painter, std::vector{square}, DEFENCE.until - c.left);
    const auto texts = painter.all<shape::Text>();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back().text, c.text) << c.text;
    EXPECT_EQ(texts.back().colour, paint::argb(c.colour)) << c.text;
    EXPECT_EQ(texts.back().font, (paint::Font{11, paint::FontFamily::Monospace}));
    // Centred under the square: x = (100 + 130) / 2, and y is 13 points below the bottom edge at
    // 40.
    EXPECT_EQ(texts.back().at, (paint::Point{115, 53}));
  }
}

TEST(BuffIcons, OneIconPerSquareAsFarAsBothGo) {
  // Three buffs meet two squares, so the last buff gets no icon and the shorter of the two lists
  // sets the count.
  BuffList list;
  for (const std::uint8_t code : {16, 27, 28}) add_buff(list, code, T0);
  paint::RecordingPainter painter;
  paint_icons(list, painter, std::vector<paint::Rect>{{0, 0, 30, 30}, {34, 0, 64, 30}}, T0 + 60s);
  const auto fills = painter.all<shape::FilledRect>();
  // the backgrounds of the first two, in list order: soul orb, then shield
  ASSERT_GE(fills.size(), 2u);
  EXPECT_EQ(fills[0].colour, paint::argb(0xFF3C1E6E));
  EXPECT_EQ(fills[0].rect, (paint::Rect{0, 0, 30, 30}));
  EXPECT_EQ(painter.all<shape::Mesh>().size(), 2u);
  for (const auto& recorded : painter.recorded()) {
    if (std::holds_alternative<shape::Mesh>(recorded.shape)) {
      // Without this clip the fan, about 42 points across, would spill over the neighbouring icon,
      // which starts only 4 points further on.
      EXPECT_LE(recorded.clip.right - recorded.clip.left, 30);
    }
  }
}

TEST(BuffIcons, SizesScaleWithTheSquareButStrokesAndCornersDoNot) {
  paint::RecordingPainter painter;
  const paint::Rect square{0, 0, 20, 20};
  paint_icons(std::vector{BuffEntry{&POTION_KIND, T0, T0 + 30s}}, painter, std::vector{square}, T0);
  const auto texts = painter.all<shape::Text>();
  ASSERT_FALSE(texts.empty());
  // Sizes are stated for a 30-point square and scaled by 20 / 30 here: the font 11 becomes 7.33
  // and the text's drop of 13 becomes 8.67.
  EXPECT_NEAR(texts.back().font.size, 7.3333f, 1e-3);
  EXPECT_NEAR(texts.back().at.y, 20 + 8.6667f, 0.5f);  // snapped to a whole pixel
  EXPECT_EQ(painter.all<shape::FilledRect>()[0].rounding, 3);
  const auto outlines = painter.all<shape::StrokedPolygon>();
  ASSERT_FALSE(outlines.empty());
  EXPECT_EQ(outlines.back().stroke, (paint::Stroke{1.0f, paint::argb(0xFF8A7A50)}));  // the frame
  // the liquid is clipped to the lower part of the bottle
  bool clipped_liquid = false;
  for (const auto& recorded : painter.recorded()) {
    const auto* polygon = std::get_if<shape::FilledPolygon>(&recorded.shape);
    if (polygon && polygon->colour == paint::argb(0xFFA05010)) {
      clipped_liquid = true;
      // The clip starts below the square's centre at 10 by 3 points scaled by 2 / 3, so at 12.
      EXPECT_NEAR(recorded.clip.top, 10 + 3 * 2.0f / 3, 1e-4);
    }
  }
  EXPECT_TRUE(clipped_liquid);
}

}  // namespace
}  // namespace ovrid_gui::buffs
