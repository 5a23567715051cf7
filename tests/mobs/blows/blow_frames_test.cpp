/*
 * Checks which cells a blow leaves drawn at a given moment of its motion, using small letter
 * pictures whose result can be counted by hand. A blow test passes a picture, a LookAttack, a
 * progress value p and a flag to blow_frames, and gets back lettered cells for the picture and
 * coloured cells for streaks and trails. cells_of turns the lettered list into a set, and
 * body_moved builds the set expected when the whole figure shifts. The last test covers the
 * helpers that measure how far cells lie from a point.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <string_view>
#include <tuple>

#include "mobs/blows/blow_frames.hpp"

namespace ovrid_gui::mobs::blows::frame {
namespace {

using arts::AttackKind;
using arts::CellRect;
using arts::LookAttack;

constexpr std::array<std::string_view, 5> FIGURE{
    "..ooo..",
    ".oaaao.",
    ".oabao.",
    ".oaaao.",
    "..o.o..",
};
// The under-letter test works out list positions from this count, so it has to change together
// with FIGURE.
constexpr int COLOURED_CELLS = 3 + 5 + 5 + 5 + 2;

// The stick (column 3 of the top three rows) and one cell at the right edge of the face.
constexpr std::array<CellRect, 2> STICK{{{3, 0, 3, 2}, {5, 1, 5, 1}}};
constexpr std::array<CellRect, 1> OFF_PICTURE{{{20, 20, 22, 22}}};

using Cells = std::set<std::tuple<int, int, char>>;
// The set drops list order and merges exact repeats, so tests that care about order or count read
// frame.lettered itself. The letter is part of the key: two letters on one cell stay two entries.
Cells cells_of(const BlowFrame& frame) {
  Cells cells;
  for (const LetteredCell& cell : frame.lettered) cells.insert({cell.x, cell.y, cell.letter});
  return cells;
}
// The still picture moved by (dx, dy).
Cells body_moved(int dx, int dy) {
  Cells cells;
  for (int y = 0; y < static_cast<int>(FIGURE.size()); ++y) {
    for (int x = 0; x < static_cast<int>(FIGURE[y].size()); ++x) {
      if (FIGURE[y][x] != '.') cells.insert({x + dx, y + dy, FIGURE[y][x]});
    }
  }
  return cells;
}

TEST(BlowFrames, ALungeThrustsTheBodyAndTrailsStreaksThatFade) {
  const LookAttack lunge{AttackKind::Lunge, {}, {}, std::nullopt};
  struct Row {
    float p;
    int forward;
    int streak_cells;  // per streak
    std::uint8_t alpha;
  };
  // At p 0.25 the streaks have not begun, at 0.3 each has one cell and by 0.5 three. At 0.7 the
  // body is already one cell back and alpha is down to 51, a fifth of 255.
  const Row rows[] = {
      {0.2f, 3, 0, 0}, {0.3f, 3, 1, 255}, {0.5f, 3, 3, 255}, {0.7f, 2, 3, 51}, {0.25f, 3, 0, 0}, {0.99f, 0, 0, 0},
  };
  for (const Row& row : rows) {
    const BlowFrame frame = blow_frames(FIGURE, lunge, row.p, false);
    EXPECT_EQ(cells_of(frame), body_moved(row.forward, 0)) << "p " << row.p;
    // There are three streaks. ASSERT ends the test on a wrong count, so coloured[0] further down
    // exists: the row for 0.7 demands nine cells.
    ASSERT_EQ(frame.coloured.size(), static_cast<std::size_t>(3 * row.streak_cells)) << "p " << row.p;
    for (const ColouredCell& cell : frame.coloured) {
      EXPECT_EQ(cell.colour.a, row.alpha) << "p " << row.p;
      EXPECT_GE(cell.x, row.forward + 7) << "in front of the figure";
    }
  }
  const BlowFrame half = blow_frames(FIGURE, lunge, 0.7f, false);
  EXPECT_EQ(half.coloured[0].colour, (paint::Colour{50, 49, 47, 51})) << "premultiplied";
  EXPECT_EQ(half.coloured[0].x, 2 + 7);
  // Integer arithmetic from left to right gives 2 - 3 = -1, one row above the picture.
  EXPECT_EQ(half.coloured[0].y, 2 * 5 / 5 - 3);
}

TEST(BlowFrames, ASkillLungeHopsOneCell) {
  const LookAttack lunge{AttackKind::Lunge, {}, {}, std::nullopt};
  // With the flag set the same attack moves up instead of forward; y grows downward, so up is -1.
  EXPECT_EQ(cells_of(blow_frames(FIGURE, lunge, 0.5f, true)), body_moved(0, -1));
  EXPECT_EQ(cells_of(blow_frames(FIGURE, lunge, 0.9f, true)), body_moved(0, 0));
  EXPECT_TRUE(blow_frames(FIGURE, lunge, 0.5f, true).coloured.empty());
}

TEST(BlowFrames, AShotDrawsThePartBackOnlyWhileTheBowIsDrawn) {
  const LookAttack shoot{AttackKind::Shoot, STICK, {}, std::nullopt};
  // The pull starts at p 0.05 itself and has ended at 0.4 itself.
  for (const auto& [p, recoil] : {std::pair{0.04f, 0}, {0.05f, -1}, {0.39f, -1}, {0.4f, 0}}) {
    const Cells cells = cells_of(blow_frames(FIGURE, shoot, p, false));
    EXPECT_TRUE(cells.contains({3 + recoil, 0, 'o'})) << "p " << p;
    // The telling check while drawn: the body has 'a' at (4, 1), so an 'o' there must be the edge
    // cell pulled back.
    EXPECT_TRUE(cells.contains({5 + recoil, 1, 'o'})) << "p " << p;
    EXPECT_EQ(cells.contains({3, 0, 'o'}), recoil == 0) << "p " << p;
  }
}

TEST(BlowFrames, TheUnderLetterFillsOnlyBetweenTwoBodyCells) {
  const LookAttack over{AttackKind::Over, STICK, {3.5f, 2.5f}, 'c'};
  const BlowFrame frame = blow_frames(FIGURE, over, 0.5f, true);
  const Cells cells = cells_of(frame);
  // The part leaves (3, 0) to (3, 2) empty, and each has body cells at columns 2 and 4, so all
  // three are filled.
  for (int y = 0; y < 3; ++y) EXPECT_TRUE(cells.contains({3, y, 'c'})) << y;
  EXPECT_FALSE(cells.contains({5, 1, 'c'})) << "the right neighbour is clear";
  EXPECT_TRUE(cells.contains({3, -2, 'o'})) << "the part lifted by two";
  EXPECT_TRUE(cells.contains({5, -1, 'o'}));
  // The body comes first, then the fill, then the part.
  EXPECT_EQ(frame.lettered.size(), static_cast<std::size_t>(COLOURED_CELLS - 4 + 3 + 4));
  // 20 cells less the 4 of the part leave 16 body cells, so index 16 is the first fill. The order
  // matters where they meet: the part's 'b' from (3, 2) lifts onto (3, 0), which also holds a 'c'.
  EXPECT_EQ(frame.lettered[COLOURED_CELLS - 4].letter, 'c');
}

TEST(BlowFrames, AnOverSwingTurnsThePartAboutTheGripWithATrailBehindTheTip) {
  // A blade reaching right from the grip.
  constexpr std::array<std::string_view, 3> BLADE{"..........", "oooooooooo", ".........."};
  constexpr std::array<CellRect, 1> EDGE{{{2, 1, 9, 1}}};
  const LookAttack over{AttackKind::Over, EDGE, {2.0f, 1.5f}, std::nullopt};
  const BlowFrame frame = blow_frames(BLADE, over, 0.6f, false);
  // EDGE starts at column 2, so the body keeps two cells of the blade row, and these lead the
  // list.
  std::vector<LetteredCell> part(frame.lettered.begin() + 2, frame.lettered.end());
  ASSERT_FALSE(part.empty());
  // Turned by 1.885 rad clockwise on the screen: the blade now points down and a little left.
  const auto tip = std::ranges::max_element(part, {}, &LetteredCell::y);
  // The tip's centre is 7.5 cells right of the grip. Turned by 108 degrees it lies about 2.3 left
  // and 7.1 below, near (-0.3, 8.6), which is row 8.
  EXPECT_GE(tip->y, 8);
  EXPECT_LE(tip->x, 2);
  EXPECT_TRUE(std::ranges::none_of(part, [](const LetteredCell& c) { return c.y < 1; }));

  ASSERT_FALSE(frame.coloured.empty());
  // The bound is 1.2 cells of trail for each cell of blade length: 1.2 × 7.5 gives at most 9.
  EXPECT_LE(frame.coloured.size(), static_cast<std::size_t>(std::floor(1.2f * std::hypot(7.5f, 0.0f))));
  for (const ColouredCell& cell : frame.coloured) {
    EXPECT_LT(cell.colour.a, 165) << "faded to three quarters past 0.55";
    EXPECT_TRUE(std::ranges::none_of(part, [&](const LetteredCell& c) { return c.x == cell.x && c.y == cell.y; }));
    EXPECT_GE(cell.y, 1) << "behind the tip, toward the wind-up";
  }

  Cells still;
  for (int x = 0; x < 10; ++x) still.insert({x, 1, 'o'});
  EXPECT_EQ(cells_of(blow_frames(BLADE, over, 0.9999f, false)), still) << "back at rest";
}

TEST(BlowFrames, PartsOffThePictureMoveNothing) {
  const LookAttack over{AttackKind::Over, OFF_PICTURE, {21, 21}, 'c'};
  // At 0.6 a swing with a real part leaves a trail, so this also shows that an empty part leaves
  // none.
  for (float p : {0.1f, 0.5f, 0.6f}) {
    const BlowFrame frame = blow_frames(FIGURE, over, p, false);
    EXPECT_EQ(cells_of(frame), body_moved(0, 0)) << p;
    EXPECT_TRUE(frame.coloured.empty()) << p;
  }
}

TEST(CellReach, FarthestCellAndReachFromAPoint) {
  const std::vector<CellAt> cells{{0, 0}, {3, 0}, {0, -3}};
  // Offsets run from the point to cell centres: (3, 0) gives (3, 0) and (0, -3) gives (0, -3),
  // both 3 long, so the tie goes to the later cell.
  EXPECT_EQ(farthest_cell(cells, {0.5f, 0.5f}, {}), (Offset{0.0f, -3.0f})) << "a later one as far takes the place";
  // With no cells the fallback comes back unchanged.
  EXPECT_EQ(farthest_cell({}, {0.5f, 0.5f}, {1, 1}), (Offset{1, 1}));
  EXPECT_FLOAT_EQ(cell_reach(cells, {0.5f, 0.5f}, 0.0f), 3.0f);
  // The last argument is a lower bound on the reach.
  EXPECT_FLOAT_EQ(cell_reach(cells, {0.5f, 0.5f}, 5.0f), 5.0f);
  // A NaN coordinate makes the distances NaN, and these must not displace the lower bound.
  EXPECT_FLOAT_EQ(cell_reach(cells, {NAN, 0.5f}, 1.0f), 1.0f);
}

}  // namespace
}  // namespace ovrid_gui::mobs::blows::frame
