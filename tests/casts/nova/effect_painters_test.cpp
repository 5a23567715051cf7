// The effect painters on the world view: cells as squares of their pass, where each effect is
// drawn, when a nova charge shows, the tile marks' fade and the merle's flight.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <optional>

#include "casts/nova/charge.hpp"
#include "casts/nova/marks.hpp"
#include "casts/nova/paint_casts.hpp"
#include "casts/nova/paint_cells.hpp"
#include "casts/paint_cast.hpp"
#include "arts/entity_pictures.hpp"
#include "paint/recording_painter.hpp"

namespace ovrid_gui::casts {
namespace {

using namespace std::chrono_literals;
using paint::argb;
using paint::RecordingPainter;
using paint::shape::FilledRect;

// Runs the painters with a RecordingPainter and compares the recorded shapes with shapes built
// separately from the expected place, progress and palette. Three ids share one small scene: OWN
// and OTHER have known tiles and GONE has none, which covers whatever is out of view. Cells are
// recorded one pass at a time, so many expectations are built for the pass behind and the pass in
// front separately. Times are offsets from T0, which makes ages and fades exact.
constexpr ObjectId OWN = 1;
constexpr ObjectId OTHER = 2;
constexpr ObjectId GONE = 3;  // never in view
constexpr TilePoint OWN_AT{10, 10};
constexpr TilePoint OTHER_AT{12, 13};

const view::ViewGeometry VIEW{{400, 300}, {10.5f, 10.5f}};
const Instant T0{};

paint::Point feet(TilePoint at) { return VIEW.feet({at.x, at.y}); }
paint::Point tile_point(TilePoint at) { return VIEW.to_screen({at.x, at.y}); }

// The known positions: OTHER comes from the motions, OWN from its id and tile, and GONE is in
// neither. The motions have to be declared first, because members are initialised in the order of
// declaration and positions is built from them.
struct Scene {
  view::Motions motions{{OTHER, view::Motion{OTHER_AT, {}, 12, 13}}};
  nova::EntityPositions positions{motions, OWN, OWN_AT};
};

// What the painter drew in one pass: the squares, in order.
std::vector<FilledRect> casts_pass(const Casts& casts, Instant now, bool front) {
  const Scene scene;
  RecordingPainter painter;
  nova::paint_casts(casts, painter, now, front, VIEW, scene.positions);
  return painter.all<FilledRect>();
}

// The squares of one effect built at a known place and progress.
std::vector<FilledRect> expected_cast(std::uint8_t kind, paint::Point origin, float dx, float dy, float t, bool front) {
  RecordingPainter painter;
  EffectCells canvas;
  // Variant 0 and facing 0 are fixed here, so the result only stands for casts that are painted
  // with these values.
  paint_cast(canvas, kind, 0, 0.0f, dx, dy, t);
  nova::paint_cells(painter, canvas, origin, front);
  return painter.all<FilledRect>();
}

// Traces two cells, one for each pass, from canvas to screen. A cell becomes a square reaching 1
// point to each side of origin plus cell, with its edges rounded to whole pixels.
TEST(EffectPainter, EachCellIsASnappedSquareOfItsPass) {
  EffectCells canvas;
  canvas.plot(0, 0, argb(0xFFFF0000), true);
  canvas.plot(4, -2, argb(0xFF0000FF), false);
  const auto pass = [&](float ppp, bool front) {
    RecordingPainter painter(ppp);
    nova::paint_cells(painter, canvas, {10.3f, 20.0f}, front);
    return painter.all<FilledRect>();
  };
  const auto front = pass(1.0f, true);
  ASSERT_EQ(front.size(), 1u);
  EXPECT_EQ(front[0].colour, argb(0xFFFF0000));
  // The centre is 10.3, 20, so the edges 9.3 and 11.3 round to 9 and 11, while 19 and 21 are whole
  // already.
  EXPECT_EQ(front[0].rect, (paint::Rect{9, 19, 11, 21}));
  const auto behind = pass(1.0f, false);
  ASSERT_EQ(behind.size(), 1u);
  // The cell at 4, -2 has its centre at 14.3, 18. Its sides 13.3 and 15.3 round to 13 and 15, and
  // it reaches from 17 to 19 in height.
  EXPECT_EQ(behind[0].rect, (paint::Rect{13, 17, 15, 19}));
  // At 1.5 pixels per point every edge lands on a whole pixel: 9.3 x 1.5 = 13.95 becomes 14, and
  // the half of 19 x 1.5 = 28.5 rounds away from zero.
  const auto sharp = pass(1.5f, true);
  ASSERT_EQ(sharp.size(), 1u);
  EXPECT_FLOAT_EQ(sharp[0].rect.left, 14.0f / 1.5f);
  // The right edge is 11.3 x 1.5 = 16.95, which becomes pixel 17. The rectangle is recorded in
  // points, hence the division by 1.5.
  EXPECT_FLOAT_EQ(sharp[0].rect.right, 17.0f / 1.5f);
  EXPECT_FLOAT_EQ(sharp[0].rect.top, 29.0f / 1.5f);
}

TEST(EffectPainter, CastsArePlacedByKind) {
  const Scene scene;
  const auto cast = [](std::uint8_t kind, Place target, std::optional<TilePoint> cast_at, ObjectId caster = OWN) {
    Cast c;
    c.kind = kind;
    c.caster = caster;
    c.target = target;
    c.cast_at = cast_at;
    return c;
  };
  const Place at_point{PlaceTag::Point, 0, 12, 14};
  const Place none{};
  // The stored point 5, 5 differs from OTHER's real tile 12, 13, so the cases can tell following
  // the entity from using the point kept in the target.
  const Place other{PlaceTag::Entity, OTHER, 5, 5};
  const Place gone{PlaceTag::Entity, GONE, 5, 5};
  // Differs from OWN_AT, so starting at the cast point can't be confused with starting at the
  // caster's present tile.
  const TilePoint stood{9, 9};
  const auto vector = [](TilePoint from, TilePoint to) { return tile_point(to) - tile_point(from); };
  struct Case {
    const char* name;
    Cast cast;
    // Empty means that the cast must not be placed at all; d is then not looked at.
    std::optional<paint::Point> origin;
    paint::Point d;
  };
  // Three rules are covered. Kind 10 sits on its target, or on the caster without one, and has no
  // offset. Kind 17 starts where it was cast, even with its caster out of view, and falls back to
  // the caster without a cast point. Kind 8 starts at the caster and points to its target, using
  // the entity's tile while that is known and the stored point otherwise.
  const Case cases[] = {
      {"fire dragon stands on its target", cast(10, at_point, std::nullopt), feet({12, 14}), {0, 0}},
      {"fire dragon without a target", cast(10, none, std::nullopt), feet(OWN_AT), {0, 0}},
      {"tornado goes on from where it was cast", cast(17, at_point, stood, GONE), feet(stood), vector(stood, {12, 14})},
      {"tornado keeps its entity target's point", cast(17, other, stood), feet(stood), vector(stood, {5, 5})},
      {"tornado without a target", cast(17, none, stood, GONE), feet(stood), {0, 0}},
      {"tornado without a cast point", cast(17, at_point, std::nullopt), feet(OWN_AT), vector(OWN_AT, {12, 14})},
      {"a fixed target", cast(8, at_point, std::nullopt, OTHER), feet(OTHER_AT), vector(OTHER_AT, {12, 14})},
      {"an entity target is followed", cast(8, other, std::nullopt), feet(OWN_AT), vector(OWN_AT, OTHER_AT)},
      {"an entity out of view leaves its point", cast(8, gone, std::nullopt), feet(OWN_AT), vector(OWN_AT, {5, 5})},
      {"no target", cast(8, none, std::nullopt), feet(OWN_AT), {0, 0}},
      {"a caster out of view", cast(8, other, std::nullopt, GONE), std::nullopt, {}},
  };
  for (const Case& c : cases) {
    const auto placed = nova::place_cast(c.cast, VIEW, scene.positions);
    // Has to hold before either optional is read below; ASSERT ends the test on a mismatch.
    ASSERT_EQ(placed.has_value(), c.origin.has_value()) << c.name;
    if (!placed) continue;
    EXPECT_EQ(placed->origin, *c.origin) << c.name;
    EXPECT_FLOAT_EQ(placed->dx, c.d.x) << c.name;
    EXPECT_FLOAT_EQ(placed->dy, c.d.y) << c.name;
  }
}

TEST(EffectPainter, CastsPaintInRunningOrderEachPassItsOwnCells) {
  Casts casts;
  casts.push_level_up(OTHER, T0);
  // Starts 200 ms after the first, so at 500 ms the two effects are 500 and 300 ms old and each
  // must be drawn with its own progress.
  casts.push_item_effect(OWN, T0 + 200ms);
  casts.push_level_up(GONE, T0);  // out of view: not drawn
  const Instant now = T0 + 500ms;
  for (const bool front : {false, true}) {
    auto expected = expected_cast(30, feet(OTHER_AT), 0, 0, casts.running()[0].progress(now), front);
    const auto second = expected_cast(31, feet(OWN_AT), 0, 0, casts.running()[1].progress(now), front);
    expected.insert(expected.end(), second.begin(), second.end());
    // Without this, two empty lists would count as a match.
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(casts_pass(casts, now, front), expected) << front;
  }
}

TEST(EffectPainter, AChargeShowsFromNearlyHalfASecondUnlessReleasedBefore) {
  struct Case {
    const char* name;
    std::optional<std::chrono::milliseconds> release;
    std::chrono::milliseconds now;
    bool shown;
  };
  // The cases lie on both sides of 450 ms. A release at 300 ms comes before that and the charge
  // never shows; a release at 500 ms comes after it, and the charge is still drawn at 900 ms.
  const Case cases[] = {
      {"0.44 s after its start", std::nullopt, 440ms, false},
      {"0.46 s after its start", std::nullopt, 460ms, true},
      {"released after 0.3 s", 300ms, 600ms, false},
      {"released after 0.5 s", 500ms, 900ms, true},
  };
  for (const Case& c : cases) {
    Casts casts;
    casts.set_charge(OTHER, 5, T0);
    if (c.release) casts.release_charge(OTHER, T0 + *c.release);
    const Instant now = T0 + c.now;
    // The pass behind is taken first and the front appended, the same order in which the expected
    // squares are painted below.
    std::vector<FilledRect> drawn = casts_pass(casts, now, false);
    const auto front = casts_pass(casts, now, true);
    drawn.insert(drawn.end(), front.begin(), front.end());
    EXPECT_EQ(!drawn.empty(), c.shown) << c.name;
    if (!c.shown) continue;
    // The charge's own clock starts when it shows, at the entity's feet.
    EffectCells canvas;
    // The age counts from 450 ms after the start, so 460 ms gives 0.01 s and 900 ms gives 0.45 s.
    nova::paint_charge(canvas, age_secs(T0 + 450ms, now), 5);
    RecordingPainter painter;
    nova::paint_cells(painter, canvas, feet(OTHER_AT), false);
    nova::paint_cells(painter, canvas, feet(OTHER_AT), true);
    EXPECT_EQ(drawn, painter.all<FilledRect>()) << c.name;
  }
  // An entity out of view loses its charge.
  Casts casts;
  casts.set_charge(GONE, 5, T0);
  // One second is well past 450 ms, so the drawing is empty for want of a position and not because
  // the charge is too young.
  EXPECT_TRUE(casts_pass(casts, T0 + 1s, false).empty());
}

TEST(EffectPainter, ChargeLevelsAboveTwelveDrawAsTwelve) {
  const auto charge = [](float t, std::uint8_t level) {
    EffectCells canvas;
    nova::paint_charge(canvas, t, level);
    // Copies the cells, because the canvas they belong to ends with the lambda.
    return std::vector<Cell>(canvas.cells().begin(), canvas.cells().end());
  };
  for (const float t : {0.01f, 0.4f, 1.7f}) {
    EXPECT_EQ(charge(t, 200), charge(t, 12)) << t;
    // Shows that the limit is at twelve and not lower: level 11 must still look different.
    EXPECT_NE(charge(t, 11), charge(t, 12)) << t;
  }
  // The glow ring behind the figure grows with the level: radius 6 + 6 f, its right-most point.
  const auto rightmost = [&](std::uint8_t level) {
    float x = 0;
    for (const Cell& cell : charge(0.0f, level)) {
      // Only cells behind the figure on the row y = 0 count, where a ring around the origin
      // reaches furthest right. The expected radii are 6 at level 0 and 12 at level 12.
      if (!cell.front && cell.y == 0) x = std::max(x, cell.x);
    }
    return x;
  };
  EXPECT_EQ(rightmost(0), 6.0f);
  EXPECT_EQ(rightmost(12), 12.0f);
}

TEST(TileMarkPainter, PlainMarksFadeOutNameMarksStayWithTheirName) {
  const TilePoint tile{11, 9};
  const auto mark_at = [&](std::chrono::milliseconds age) {
    TileMarks marks;
    marks.put_plain(tile.x, tile.y, T0);
    RecordingPainter painter;
    nova::paint_tile_marks(marks, painter, T0 + age, VIEW);
    return painter.all<FilledRect>();
  };
  const auto blob = [&](const arts::Palette& palette) {
    RecordingPainter painter;
    // Returns the point 12 above the feet, which is checked along with the squares.
    const paint::Point top = nova::paint_mark_blob(painter, feet(tile).x, feet(tile).y, palette);
    EXPECT_EQ(top, (feet(tile) - paint::Point{0, 12}));
    return painter.all<FilledRect>();
  };
  EXPECT_EQ(mark_at(1000ms), blob(arts::TILE_MARK_PALETTE));
  // The mark is full at 1000 ms and gone at 1500 ms; at 1250 ms half of those 500 ms is left,
  // hence the factor 0.5.
  EXPECT_EQ(mark_at(1250ms), blob(arts::TILE_MARK_PALETTE.faded(0.5f)));
  const auto gone = mark_at(1500ms);
  // Accepts squares with zero alpha as well as no squares at all.
  EXPECT_TRUE(std::ranges::all_of(gone, [](const FilledRect& r) { return r.colour.a == 0; }));

  TileMarks marks;
  marks.put_text(OTHER, "勇者之魂", tile.x, tile.y, T0);
  RecordingPainter painter;
  // Five seconds is far beyond the 1.5 s of a plain mark, yet the full palette is expected.
  nova::paint_tile_marks(marks, painter, T0 + 5s, VIEW);
  EXPECT_EQ(painter.all<FilledRect>(), blob(arts::SOUL_PALETTE));
  const auto texts = painter.all<paint::shape::Text>();
  ASSERT_FALSE(texts.empty());
  // The last text recorded is the one painted on top, so its content, size and place are checked.
  EXPECT_EQ(texts.back().text, "勇者之魂");
  EXPECT_EQ(texts.back().font.size, 11.0f);
  EXPECT_NEAR(texts.back().at.x, feet(tile).x, 1.0f);
  EXPECT_NEAR(texts.back().at.y, feet(tile).y - 14.0f, 1.0f);
}

TEST(MerlePainter, FliesOutAndBackFacingItsWayWhileBothAreInView) {
  const Scene scene;
  const auto strike_at = [&](ObjectId target, std::chrono::milliseconds age) {
    MerleStrikes strikes;
    strikes.strike(OWN, target, T0);
    RecordingPainter painter;
    nova::paint_merle_strikes(strikes, painter, T0 + age, VIEW, scene.positions);
    return painter.all<FilledRect>();
  };
  EXPECT_TRUE(strike_at(GONE, 125ms).empty());

  // Half way at a quarter of the flight out and back, 13 points above the feet line; the target
  // lies further down the first tile coordinate, so the merle turns for the way back.
  const auto merle = [](paint::Point at, bool mirrored) {
    RecordingPainter painter;
    arts::paint_picture_whole(painter, at - paint::Point{8, 8}, arts::MERLE_PICTURE,
                              arts::MERLE_PALETTE, 2, mirrored);
    return painter.all<FilledRect>();
  };
  const TilePoint half{(OWN_AT.x + OTHER_AT.x) / 2, (OWN_AT.y + OTHER_AT.y) / 2};
  // From the tile's point 6.4 down to the feet line and 13 up again, so 6.6 above it in all.
  const paint::Point point = tile_point(half) + paint::Point{0, 6.4f - 13.0f};
  EXPECT_EQ(strike_at(OTHER, 125ms), merle(point, false));
  // At 125 and 375 ms the merle is at the same point, a quarter and three quarters through a
  // flight of 500 ms, and only the mirroring differs.
  EXPECT_EQ(strike_at(OTHER, 375ms), merle(point, true));
  // Makes sure that the two pictures differ, since otherwise the checks above couldn't tell the
  // directions apart.
  EXPECT_NE(merle(point, false), merle(point, true));
}

}  // namespace
}  // namespace ovrid_gui::casts
