// The tooltip box: its size from its lines, where it opens beside the pointer and how it is pulled
// back into the screen, and where each line lies.

#include <gtest/gtest.h>

#include "kit/recorded.hpp"
#include "panels/tooltip_painter.hpp"

namespace ovrid_gui::panels {


namespace {

using paint::Point;
using paint::Rect;
using paint::Size;

constexpr Rect SCREEN{0, 0, 800, 600};

TEST(TooltipBox, OpensBelowRightOfThePointerAndStaysOnTheScreen) {
  const Size size{100, 60};
  const struct {
    Point pointer;
    Rect box;
    const char* why;
  } cases[] = {
      {{300, 200}, {316, 212, 416, 272}, "room enough: pointer + (16, 12)"},
      {{750, 200}, {700, 212, 800, 272}, "at the right edge: pulled left"},
      {{790, 590}, {700, 540, 800, 600}, "at the bottom-right corner: opens up and left"},
      {{300, 580}, {316, 540, 416, 600}, "at the bottom: pulled up"},
  };
  for (const auto& c : cases) EXPECT_EQ(tooltip_rect(c.pointer, SCREEN, size), c.box) << c.why;
  // Pulling the right edge in alone would put the left at 80 - 100 = -20. The top-left limit has
  // to win, so that the start of the text stays visible.
  EXPECT_EQ(tooltip_rect({10, 10}, {0, 0, 80, 40}, size), (Rect{0, 0, 100, 60}))
      << "a box larger than the screen keeps to its top-left corner";
}

TEST(TooltipBox, LinesAreCentredSeventeenApartAndSeparatorsSix) {
  const std::vector<TooltipLine> lines{text::TooltipLine{"Sword", 0xffffffff}, TooltipSeparator{},
                                       text::TooltipLine{"Luck lines", 0xffffb48c}};
  // Both sizes include 8 points of padding on each side: 50 + 16 = 66 across, and 34 + 6 + 16 = 56
  // down.
  EXPECT_EQ(tooltip_size(lines, 50), (Size{66, 17 * 2 + 6 + 16}));

  paint::RecordingPainter painter;  // 6.5 points a letter at 13 points
  paint_tooltip(painter, {300, 200}, SCREEN, lines);
  // The widest line sets the width: the ten letters of "Luck lines" take 65 points, 81 with the
  // padding.
  const float width = 10 * 6.5f + 16;
  const Rect box{316, 212, 316 + width, 212 + 56};
  EXPECT_TRUE(test::filled(painter, box, paint::abgr(0xf0100808)));
  EXPECT_EQ(painter.all<paint::shape::StrokedRect>().front().rect, box);
  const auto texts = painter.all<paint::shape::Text>();
  ASSERT_EQ(texts.size(), 2u);
  // The anchor is the middle of the text's top edge, so y is the box's top plus the padding, 212 +
  // 8 = 220.
  EXPECT_EQ(texts[0], (paint::shape::Text{{316 + width / 2, 220}, {0.5f, 0.0f}, "Sword", TOOLTIP_FONT,
                                          paint::abgr(0xffffffff)}));
  EXPECT_EQ(texts[1].at.y, 220 + 17 + 6);
  EXPECT_EQ(texts[1].colour, paint::abgr(0xffffb48c));
}

}  // namespace
}  // namespace ovrid_gui::panels
