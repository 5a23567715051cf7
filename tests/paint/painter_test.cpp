// What every painter shares: the clip stack, the opacity stack and the shapes it refuses.

#include <gtest/gtest.h>

#include "paint/recording_painter.hpp"

namespace ovrid_gui::paint {
namespace {

// Paints on a RecordingPainter and reads back what it kept: each recorded entry carries the clip
// in force when it was painted, and all<T>() picks out the shapes of one kind. Clip and opacity
// are state of the painter, changed by push and pop calls or by scope objects that undo themselves
// at the closing brace, so the order of calls decides what a shape gets. Shapes that cannot be
// drawn must leave no record at all.
TEST(PainterClip, NarrowsToTheCommonPartAndPopsBack) {
  RecordingPainter painter(1.0f, {0, 0, 100, 100});
  painter.fill_rect({1, 1, 2, 2}, argb(0xFF000001));
  // A pushed clip is cut to the one below it: {50, -20, 150, 60} inside {0, 0, 100, 100} leaves
  // {50, 0, 100, 60}.
  painter.push_clip({50, -20, 150, 60});
  painter.fill_rect({1, 1, 2, 2}, argb(0xFF000002));
  {
    // The scope needs a name. An unnamed temporary would pop its clip before the next fill.
    const ClipScope inner(painter, {0, 10, 70, 200});
    painter.fill_rect({1, 1, 2, 2}, argb(0xFF000003));
  }
  painter.fill_rect({1, 1, 2, 2}, argb(0xFF000004));
  painter.pop_clip();
  painter.pop_clip();  // the painter's own clip stays
  painter.fill_rect({1, 1, 2, 2}, argb(0xFF000005));

  const std::vector<Rect> expected{
      {0, 0, 100, 100}, {50, 0, 100, 60}, {50, 10, 70, 60}, {50, 0, 100, 60}, {0, 0, 100, 100}};
  ASSERT_EQ(painter.recorded().size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(painter.recorded()[i].clip, expected[i]) << i;
}

TEST(PainterOpacity, ScalesEveryColourItPaints) {
  RecordingPainter painter;
  const OpacityScope half(painter, 0.5f);
  {
    // Nested opacities multiply, so this fill is painted at 0.5 × 0.5 = 0.25.
    const OpacityScope again(painter, 0.5f);
    painter.fill_rect({0, 0, 1, 1}, argb(0xFFFFFFFF));
  }
  // Only the colour is scaled, not the width of 2: 0x80 becomes 0x40 and 0xFF becomes 0x80.
  painter.stroke_rect({0, 0, 1, 1}, {2.0f, argb(0xFF8000FF)});
  painter.text({0, 0}, LEFT_TOP, "x", Font{}, argb(0xFFFFFFFF));
  const MeshVertex triangle[] = {{{0, 0}, argb(0xFFFFFFFF)}, {{1, 0}, argb(0x80800000)}, {{0, 1}, argb(0xFFFFFFFF)}};
  const std::uint32_t indices[] = {0, 1, 2};
  painter.mesh(triangle, indices);

  EXPECT_EQ(painter.all<shape::FilledRect>().at(0).colour, argb(0x40404040));  // 255 × 0.25 + 0.5 = 64.25
  EXPECT_EQ(painter.all<shape::StrokedRect>().at(0).stroke, (Stroke{2.0f, argb(0x80400080)}));
  EXPECT_EQ(painter.all<shape::Text>().at(0).colour, argb(0x80808080));
  EXPECT_EQ(painter.all<shape::Mesh>().at(0).vertices[1].colour, argb(0x40400000));
}

TEST(PainterShapes, RefusesMeshesThatAreNotWholeTrianglesAndTooShortPolygons) {
  RecordingPainter painter;
  const MeshVertex vertices[] = {{{0, 0}, CLEAR}, {{1, 0}, CLEAR}, {{0, 1}, CLEAR}};
  // Three vertices allow indices 0 to 2, so 3 points past the end.
  const std::uint32_t missing_vertex[] = {0, 1, 3};
  const std::uint32_t not_whole[] = {0, 1, 2, 0};
  painter.mesh(vertices, missing_vertex);
  painter.mesh(vertices, not_whole);
  const Point two[] = {{0, 0}, {1, 1}};
  painter.fill_polygon(two, argb(0xFFFFFFFF));
  painter.text({0, 0}, CENTRE, "", Font{}, argb(0xFFFFFFFF));
  EXPECT_TRUE(painter.recorded().empty());
}

}  // namespace
}  // namespace ovrid_gui::paint
