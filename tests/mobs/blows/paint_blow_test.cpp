/*
 * Paints weapons at chosen moments of a blow on a recording painter and checks the squares that
 * come out. The helper squares undoes placement, mirroring and raising, so expectations can be
 * written in weapon-grid cells around the hand at (0, 0). On that grid x grows the way the figure
 * faces and y grows downward. The tests look up cells by place, colour or painting order for a
 * sword, a staff and a bow.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "arts/entity_pictures.hpp"
#include "mobs/blows/paint_blow.hpp"
#include "paint/recording_painter.hpp"

namespace ovrid_gui::mobs::blows {

using arts::CLASS_PALETTES;

namespace {

using paint::Colour;
using paint::argb;

constexpr std::uint8_t OVER = 0, UP = 1, SHOOT = 2;
constexpr paint::Point FEET{100, 100};
const Colour OUTLINE = argb(0xFF1C1410);

struct Square {
  int x = 0, y = 0;
  Colour colour;
  friend bool operator==(const Square&, const Square&) = default;
};

// The squares painted, as cells of the weapon grid (hand at (0, 0)) for a figure not mirrored,
// raised by `raise`.
std::vector<Square> squares(std::uint8_t kind, const std::optional<casts::BlowState>& blow, int raise = 0,
                            bool mirrored = false) {
  paint::RecordingPainter painter;
  paint_blow(painter, FEET, kind, mirrored, blow, CLASS_PALETTES[0]);
  // Mirroring flips the sign of both the hand's offset and the column step, so one expected cell
  // serves both facings.
  const float s = mirrored ? -1.0f : 1.0f;
  // For a figure not mirrored or raised the hand's square starts at (106, 94); a square with left
  // edge 112 is then column (112 - 106) / 2 = 3. Each raised cell lifts the origin by two pixels.
  const paint::Point origin{FEET.x + 7 * s - 1, FEET.y - 6 - 2.0f * static_cast<float>(raise)};
  std::vector<Square> found;
  for (const auto& rect : painter.all<paint::shape::FilledRect>()) {
    EXPECT_EQ(rect.rect.width(), 2.0f);
    // Rounding to the nearest cell absorbs small float errors that a plain cast would turn into
    // the cell before.
    found.push_back({static_cast<int>(std::lround((rect.rect.left - origin.x) / (2 * s))),
                     static_cast<int>(std::lround((rect.rect.top - origin.y) / 2)), rect.colour});
  }
  return found;
}

bool has(const std::vector<Square>& found, int x, int y, Colour colour) {
  return std::ranges::find(found, Square{x, y, colour}) != found.end();
}
// Ignores colour, for checks that a cell is covered or left free.
bool at(const std::vector<Square>& found, int x, int y) {
  return std::ranges::any_of(found, [&](const Square& q) { return q.x == x && q.y == y; });
}
// The outline squares all come before the weapon's own.
bool outline_first(const std::vector<Square>& found) {
  // Once the first square of another colour appears, no outline may follow. A list of outlines
  // alone passes, as the rest is then empty.
  const auto first_colour = std::ranges::find_if(found, [](const Square& q) { return q.colour != OUTLINE; });
  return std::all_of(first_colour, found.end(), [](const Square& q) { return q.colour != OUTLINE; });
}

// A blow without a target and without the raised pose, at progress p.
casts::BlowState swing(float p) { return {std::nullopt, p, false}; }

TEST(PaintBlow, ASwordRestsUpAndForwardAndSwingsWithAFadingTrail) {
  const auto resting = squares(OVER, std::nullopt);
  // A point seven cells out at -60 degrees is (3.5, -6.06), midway between two columns, so either
  // is accepted.
  EXPECT_TRUE(has(resting, 3, -6, argb(0xFFFFFFFF)) || has(resting, 4, -6, argb(0xFFFFFFFF)))
      << "the tip at -60 degrees";
  EXPECT_TRUE(has(resting, 3, -5, argb(0xFFD8E0EC))) << "the blade's far end";
  EXPECT_TRUE(outline_first(resting));
  EXPECT_FALSE(at(resting, 0, 0)) << "the hand cell stays free";
  // 232 and 255 are the trail's red and blue before fading: 232 × 38 / 255 rounds to the 35
  // expected further down. At rest no square may have them.
  EXPECT_EQ(std::ranges::count_if(resting, [](const Square& q) { return q.colour.b == 255 && q.colour.r == 232; }), 0);

  const auto held = squares(OVER, swing(0.6f));
  // Seven cells out at 36 degrees is (5.66, 4.11), which rounds to (6, 4).
  EXPECT_TRUE(has(held, 6, 4, argb(0xFFFFFFFF))) << "the tip at 36 degrees";
  EXPECT_TRUE(has(held, -6, -3, (Colour{35, 37, 38, 38}))) << "the trail's old end: a fifth, times 0.75";
  EXPECT_FALSE(at(held, 0, 0));

  // The fade factor is 0.75 at p 0.6 and 0.25 at 0.7, a straight line that reaches zero at 0.75.
  const auto late = squares(OVER, swing(0.7f));
  const auto late_end = std::ranges::find_if(late, [](const Square& q) { return q.x == -6 && q.y == -3; });
  // Stops the test before late_end is dereferenced if the square is absent.
  ASSERT_NE(late_end, late.end());
  EXPECT_EQ(late_end->colour.a, 13) << "255 × 0.2 × 0.25, rounded";
  EXPECT_TRUE(std::ranges::none_of(squares(OVER, swing(0.8f)), [](const Square& q) { return q.colour.a < 255; }))
      << "no trail after 0.75";
}

TEST(PaintBlow, AStaffPoseRaisesHandArmAndStaff) {
  // Passing raise 3 moves the grid origin up with the hand, so raised squares keep the coordinates
  // they have at rest.
  const auto pose = squares(UP, casts::BlowState{std::nullopt, 0.5f, true}, 3);
  EXPECT_TRUE(has(pose, 0, 0, CLASS_PALETTES[0].colours[4])) << "the hand";
  EXPECT_TRUE(at(pose, 0, 1)) << "the arm, where the staff's butt does not cover it";
  // The staff stays at its rest angle, three cells higher.
  const auto resting = squares(UP, std::nullopt);
  // Compares the staff's own squares and leaves the outline out. A staff turned by the blow's
  // progress, or lifted by another amount, would miss these cells.
  for (const Square& q : resting) {
    if (q.colour != OUTLINE) {
      EXPECT_TRUE(has(pose, q.x, q.y, q.colour)) << q.x << ", " << q.y;
    }
  }
}

TEST(PaintBlow, ABowDrawsItsStringBackAndAimsWithTheFigure) {
  const Colour string = argb(0xFFE8E4D0);
  const auto string_columns = [&](const std::vector<Square>& found) {
    std::vector<int> columns;
    for (const Square& q : found) {
      if (q.colour == string) columns.push_back(q.x);
    }
    return columns;
  };
  const auto upright = squares(SHOOT, std::nullopt);
  EXPECT_TRUE(has(upright, 1, -5, argb(0xFFFFFFFF)));
  EXPECT_TRUE(has(upright, 1, 3, argb(0xFFFFFFFF)));
  // all_of holds for an empty list, so the string has to be seen first.
  ASSERT_FALSE(string_columns(upright).empty());
  EXPECT_TRUE(std::ranges::all_of(string_columns(upright), [](int x) { return x == 1; })) << "a straight string";

  const auto drawn = string_columns(squares(SHOOT, casts::BlowState{std::nullopt, 0.1f, false}));
  // The string's middle starts at column 1: 1 - 1.875 = -0.875, which rounds to -1.
  EXPECT_EQ(std::ranges::min(drawn), -1) << "pulled back 1.875 cells";
  // By p 0.27 the string has been let go and is straight again.
  const auto loosed = string_columns(squares(SHOOT, casts::BlowState{std::nullopt, 0.27f, false}));
  EXPECT_TRUE(std::ranges::all_of(loosed, [](int x) { return x == 1; }));

  // Aiming straight to the side of a mirrored figure leaves the bow upright.
  const casts::BlowState aimed{casts::TilePoint{-3, 0}, 0.1f, false};
  const auto mirrored = squares(SHOOT, aimed, 0, true);
  EXPECT_TRUE(has(mirrored, 1, -5, argb(0xFFFFFFFF)));
  EXPECT_TRUE(has(mirrored, 1, 3, argb(0xFFFFFFFF)));
  // A target straight below turns the bow away from its upright pose, so its upper tip leaves (1,
  // -5).
  const casts::BlowState down{casts::TilePoint{0, 3}, 0.1f, false};
  EXPECT_FALSE(has(squares(SHOOT, down), 1, -5, argb(0xFFFFFFFF))) << "aimed down, the bow turns";
}

}  // namespace
}  // namespace ovrid_gui::mobs::blows
