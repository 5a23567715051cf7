// Painting character-grid pictures: squares on whole physical pixels, a row's cells of one colour
// side by side as one rectangle that paints exactly the cells' pixels, mirrored row by row, with
// skipped cells; and the fade of a palette.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <vector>

#include "arts/look/picture.hpp"
#include "paint/recording_painter.hpp"
#include "paint/snapped.hpp"

namespace ovrid_gui::arts {
namespace {

using paint::Rect;
using paint::RecordingPainter;
using paint::shape::FilledRect;

// o a b c s e: the slot number is the colour's red byte.
constexpr Palette NUMBERED = palette_of(0xFF000000, 0xFF010000, 0xFF020000, 0xFF030000, 0xFF040000, 0xFF050000);

std::vector<FilledRect> painted(std::span<const std::string_view> rows, float ppp, paint::Point at, float cell,
                                bool mirrored, std::span<const Cell> skipped = {}) {
  RecordingPainter painter(ppp);
  paint_picture(painter, at, rows, NUMBERED, cell, mirrored, skipped);
  return painter.all<FilledRect>();
}

TEST(PaintPicture, OneSquarePerColouredCellRowByRowInTextOrder) {
  const std::array<std::string_view, 3> rows{".ob", "", "sOe"};
  const auto squares = painted(rows, 1.0f, {10, 20}, 2.0f, false);
  const std::vector<FilledRect> expected{
      {{12, 20, 14, 22}, NUMBERED.colours[0]},
      {{14, 20, 16, 22}, NUMBERED.colours[2]},
      // The empty row still takes its height; "O" is clear but keeps its column.
      {{10, 24, 12, 26}, NUMBERED.colours[4]},
      {{14, 24, 16, 26}, NUMBERED.colours[5]},
  };
  EXPECT_EQ(squares, expected);
}

TEST(PaintPicture, OtherBytesAreClearAndTakeTheirByteColumns) {
  const std::array<std::string_view, 1> rows{"9 \xE5\x90\x8D" "a"};  // a digit, a blank, a three-byte character
  const auto squares = painted(rows, 1.0f, {0, 0}, 1.0f, false);
  ASSERT_EQ(squares.size(), 1u);
  EXPECT_EQ(squares[0].rect, (Rect{5, 0, 6, 1}));
  EXPECT_EQ(squares[0].colour, NUMBERED.colours[1]);
}

TEST(PaintPicture, EdgesLandOnWholePhysicalPixelsAndNeighboursShareThem) {
  const std::array<std::string_view, 2> rows{"aba", "a.a"};
  const auto at_one = painted(rows, 1.0f, {100.3f, 7.6f}, 2.0f, false);
  ASSERT_EQ(at_one.size(), 5u);
  EXPECT_EQ(at_one[0].rect, (Rect{100, 8, 102, 10}));
  EXPECT_EQ(at_one[2].rect, (Rect{104, 8, 106, 10}));

  // Two physical pixels per cell at 1.5: the first column runs from 100 to 101.333, the second
  // from there to 102.667.
  const auto two_pixels = painted(rows, 1.5f, {100, 0}, 2.0f / 1.5f, false);
  ASSERT_EQ(two_pixels.size(), 5u);
  EXPECT_FLOAT_EQ(two_pixels[0].rect.left, 100.0f);
  EXPECT_FLOAT_EQ(two_pixels[0].rect.right, 152.0f / 1.5f);
  EXPECT_FLOAT_EQ(two_pixels[1].rect.right, 154.0f / 1.5f);

  // An uneven cell still puts every edge on a whole pixel, and neighbours share theirs.
  const auto uneven = painted(rows, 1.5f, {100.2f, 0.3f}, 1.1f, false);
  ASSERT_EQ(uneven.size(), 5u);
  EXPECT_EQ(uneven[1].rect.left, uneven[0].rect.right);
  EXPECT_EQ(uneven[2].rect.left, uneven[1].rect.right);
  EXPECT_EQ(uneven[3].rect.top, uneven[0].rect.bottom);
  for (const FilledRect& s : uneven) {
    for (const float edge : {s.rect.left, s.rect.top, s.rect.right, s.rect.bottom}) {
      EXPECT_FLOAT_EQ(edge * 1.5f, std::round(edge * 1.5f));
    }
  }
}

TEST(PaintPicture, MirrorsEachRowAboutItsOwnLength) {
  const std::array<std::string_view, 2> rows{"ab..", "cs"};
  const auto squares = painted(rows, 1.0f, {0, 0}, 1.0f, true);
  const std::vector<FilledRect> expected{
      {{3, 0, 4, 1}, NUMBERED.colours[1]},
      {{2, 0, 3, 1}, NUMBERED.colours[2]},
      {{1, 1, 2, 2}, NUMBERED.colours[3]},
      {{0, 1, 1, 2}, NUMBERED.colours[4]},
  };
  EXPECT_EQ(squares, expected);
}

TEST(PaintPicture, SkippedCellsCountTheirColumnsBeforeMirroring) {
  const std::array<std::string_view, 2> rows{"oabcse", "oabcse"};
  const std::array<Cell, 2> skipped{{{3, 0}, {0, 1}}};
  const auto squares = painted(rows, 1.0f, {0, 0}, 1.0f, true, skipped);
  ASSERT_EQ(squares.size(), 10u);
  // Byte 3 of the top row (c) would stand at column n - 4 = 2.
  for (const FilledRect& s : squares) {
    EXPECT_FALSE(s.rect.top == 0 && s.rect.left == 2) << "skipped cell painted";
    EXPECT_FALSE(s.rect.top == 1 && s.rect.left == 5) << "skipped cell painted";
  }
  EXPECT_EQ(squares[3].colour, NUMBERED.colours[4]);
}

// The pixels a set of rectangles paints at `ppp` physical pixels per point, by pixel centre, with
// the colour painted last and how often each was painted.
struct Coverage {
  std::vector<int> colour, times;
  int width = 0;
  friend bool operator==(const Coverage&, const Coverage&) = default;
};

Coverage cover(const std::vector<FilledRect>& rects, float ppp) {
  Coverage c;
  c.width = 160;
  c.colour.assign(160 * 160, -1);
  c.times.assign(160 * 160, 0);
  for (const FilledRect& r : rects) {
    for (int y = 0; y < 160; ++y) {
      for (int x = 0; x < 160; ++x) {
        const float cx = (static_cast<float>(x) + 0.5f) / ppp, cy = (static_cast<float>(y) + 0.5f) / ppp;
        if (cx >= r.rect.left && cx < r.rect.right && cy >= r.rect.top && cy < r.rect.bottom) {
          c.colour[static_cast<std::size_t>(y * 160 + x)] = r.colour.r;
          ++c.times[static_cast<std::size_t>(y * 160 + x)];
        }
      }
    }
  }
  return c;
}

// Each coloured cell on its own, as the pixels must come out.
std::vector<FilledRect> cell_by_cell(std::span<const std::string_view> rows, float ppp, paint::Point at, float cell,
                                     bool mirrored, std::span<const Cell> skipped) {
  std::vector<FilledRect> rects;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::size_t n = rows[i].size();
    const float y = at.y + static_cast<float>(i) * cell;
    for (std::size_t j = 0; j < n; ++j) {
      const int slot = palette_slot(rows[i][j]);
      if (slot < 0 || std::ranges::find(skipped, Cell{static_cast<std::uint32_t>(j), static_cast<std::uint32_t>(i)}) !=
                          skipped.end()) {
        continue;
      }
      const float x = at.x + static_cast<float>(mirrored ? n - 1 - j : j) * cell;
      rects.push_back({{paint::snap(x, ppp), paint::snap(y, ppp), paint::snap(x + cell, ppp), paint::snap(y + cell, ppp)},
                       NUMBERED.colours[static_cast<std::size_t>(slot)]});
    }
  }
  return rects;
}

TEST(PaintPicture, ARunOfOneColourIsOneRectangleOverTheCellsOwnPixels) {
  const std::array<std::string_view, 4> rows{"oaaaabbo", ".oaaao", "ccc.ccc", "seeees"};
  const std::array<Cell, 2> skipped{{{2, 0}, {5, 2}}};
  struct Case {
    float ppp;
    paint::Point at;
    float cell;
  };
  for (const Case& c : {Case{1.0f, {10, 20}, 2.0f}, Case{1.5f, {10.2f, 20.3f}, 2.0f}, Case{1.5f, {7.7f, 3.1f}, 1.1f},
                        Case{2.0f, {0.25f, 0.75f}, 4.0f / 3.0f}, Case{2.5f, {3.3f, 1.9f}, 0.3f}}) {
    for (const bool mirrored : {false, true}) {
      for (const std::span<const Cell> skips : {std::span<const Cell>{}, std::span<const Cell>(skipped)}) {
        SCOPED_TRACE(testing::Message() << "ppp " << c.ppp << " cell " << c.cell << " mirrored " << mirrored
                                        << " skipped " << skips.size());
        const auto runs = painted(rows, c.ppp, c.at, c.cell, mirrored, skips);
        const auto cells = cell_by_cell(rows, c.ppp, c.at, c.cell, mirrored, skips);
        EXPECT_EQ(cover(runs, c.ppp), cover(cells, c.ppp));
        EXPECT_LT(runs.size(), cells.size());
      }
    }
  }
  // Whole pixels a cell: "oaaaabbo" is four rectangles, the a's one 8 points wide.
  const auto top_row = painted(std::span(rows).first(1), 1.0f, {0, 0}, 2.0f, false);
  ASSERT_EQ(top_row.size(), 4u);
  EXPECT_EQ(top_row[1], (FilledRect{{2, 0, 10, 2}, NUMBERED.colours[1]}));
}

TEST(PictureSize, FirstRowTimesRowCount) {
  const std::array<std::string_view, 3> rows{"....", "......", ".."};
  EXPECT_EQ(picture_size(rows, 2.0f), (paint::Size{8, 6}));
  EXPECT_EQ(picture_size({}, 2.0f), (paint::Size{0, 0}));
  RecordingPainter painter;
  paint_picture_whole(painter, {0, 0}, {}, NUMBERED, 2.0f, false);
  EXPECT_TRUE(painter.recorded().empty());
}

TEST(PaletteFaded, EveryByteTimesTheFactor) {
  const Palette p = palette_of(0xFFF0E060, 0x80402010, 0x00000000, 0xFF010101, 0xFFFFFFFF, 0xB8B8B8B8);
  EXPECT_EQ(p.faded(1.0f), p);
  for (const Colour& c : p.faded(0.0f).colours) EXPECT_EQ(c, paint::CLEAR);
  EXPECT_EQ(p.faded(0.5f).colours[0], paint::argb(0x80787030));
  EXPECT_EQ(p.faded(0.5f).colours[3], paint::argb(0x80010101));  // 0.5 + 0.5 truncates to 1
  EXPECT_EQ(p.faded(2.0f).colours[1], paint::argb(0xFF804020));
}

}  // namespace
}  // namespace ovrid_gui::arts
