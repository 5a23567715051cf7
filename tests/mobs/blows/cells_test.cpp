// Stamping picture rows into a drawn-cell set, and picture cells into a cell map.

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <vector>

#include "mobs/blows/cells.hpp"

namespace ovrid_gui::mobs::blows {
namespace {

TEST(StampRows, TheColouredCellsBetweenTwoColumnsOfEachRow) {
  // The capital 'O' counts as clear here, like '.', so (1, 1) is missing from the expected cells.
  const std::array<std::string_view, 4> picture{"oa.b", ".Osse", "a", "eeee"};
  CellSet set;
  stamp_rows(0, 2, 1, 9, picture, set);
  // The vectors are compared in order, so this also fixes the set's ordering: by column first,
  // then by row.
  const std::vector<CellPos> expected{{1, 0}, {2, 1}, {3, 0}, {3, 1}, {4, 1}};
  EXPECT_EQ(std::vector<CellPos>(set.cells().begin(), set.cells().end()), expected);

  // Rows and columns past the picture add nothing and end the walk.
  stamp_rows(3, std::numeric_limits<std::uint32_t>::max(), 2, std::numeric_limits<std::uint32_t>::max(), picture, set);
  // Row 3 adds columns 2 and 3 to the five cells before. An end at the largest 32-bit value must
  // not wrap the loop counter.
  EXPECT_EQ(set.size(), 7u);
  EXPECT_FALSE(set.insert({2, 3}));
  EXPECT_TRUE(set.contains({3, 3}));
}

TEST(InsertPoints, EachPointOnce) {
  struct Spark {
    std::int32_t x, y;
    float weight;
  };
  const Spark sparks[] = {{1, 2, 0.5f}, {-3, 4, 1.0f}, {1, 2, 0.25f}};
  CellSet set;
  // The points' x and y alone decide equality; the differing weights of the two (1, 2) sparks do
  // not keep both.
  insert_points<Spark>(sparks, set);
  EXPECT_EQ(set.size(), 2u);
  EXPECT_TRUE(set.contains({-3, 4}));
}

TEST(InsertPictureCells, SkipsClearCellsAndLetsALaterLetterWin) {
  const PictureCell cells[] = {{2, 1, 'a'}, {0, 0, 0}, {2, 1, 'e'}, {1, 3, 'o'}};
  PictureCellMap map;
  insert_picture_cells(cells, map);
  EXPECT_EQ(map.cells().size(), 2u);
  EXPECT_EQ(map.letter_at(2, 1), 'e');
  // Letter 0 marks a clear cell on input and an absent one on lookup.
  EXPECT_EQ(map.letter_at(0, 0), 0);
  EXPECT_EQ(map.letter_at(1, 3), 'o');
  EXPECT_EQ(with_unit_weight(std::pair{3, 4}).weight, 1.0f);
}

}  // namespace
}  // namespace ovrid_gui::mobs::blows
