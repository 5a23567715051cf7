// Tiles on the screen and back: 16 points per tile, x down the screen and y to the right, the own
// drawn position at the centre of the view.

#include <gtest/gtest.h>

#include <limits>

#include "view/view_geometry.hpp"

namespace ovrid_gui::view {


namespace {

constexpr paint::Rect VIEW{0, 28, 800, 600};  // centre (400, 314)

TEST(ViewGeometry, TheOwnTileIsCentredAndItsNeighboursLie16PointsAway) {
  const ViewGeometry view = view_geometry(VIEW, {100, 50});
  EXPECT_EQ(view.tile_centre({100, 50}), (Point{400, 314}));
  EXPECT_EQ(view.tile_centre({101, 50}), (Point{400, 330}));  // x runs down
  EXPECT_EQ(view.tile_centre({100, 51}), (Point{416, 314}));  // y runs to the right
  EXPECT_EQ(view.feet({100, 50}), (Point{400, 320.4f}));
}

TEST(ViewGeometry, OpeningTheMoveListMovesEveryTileHalfItsWidth) {
  const ViewGeometry closed = view_geometry(VIEW, {100, 50});
  const ViewGeometry open = view_geometry({VIEW.left + 240, VIEW.top, VIEW.right, VIEW.bottom}, {100, 50});
  for (const Tile tile : {Tile{100, 50}, Tile{90, 60}, Tile{0, 255}}) {
    EXPECT_EQ(open.tile_centre(tile).x, closed.tile_centre(tile).x + 120) << tile.x << "," << tile.y;
    EXPECT_EQ(open.tile_centre(tile).y, closed.tile_centre(tile).y);
  }
}

TEST(ViewGeometry, ScreenPointsMapBackToTheirWorldPointsAndTiles) {
  const ViewGeometry view = view_geometry(VIEW, {37.25f, 201.5f});
  for (const Point world : {Point{37.25f, 201.5f}, Point{0, 0}, Point{255, 255}, Point{12.75f, 240.125f}}) {
    const Point back = view.to_world(view.to_screen(world));
    EXPECT_NEAR(back.x, world.x, 1e-3f);
    EXPECT_NEAR(back.y, world.y, 1e-3f);
  }
  for (const Tile tile : {Tile{37, 201}, Tile{0, 0}, Tile{255, 3}, Tile{-2, 300}}) {
    const Point centre = view.tile_centre(tile);
    EXPECT_EQ(view.tile_at(centre), tile);
    // The tile is the 16-point square around its centre: its far edges belong to the next tiles.
    EXPECT_EQ(view.tile_at(centre + Point{7.9f, 7.9f}), tile);
    EXPECT_EQ(view.tile_at(centre + Point{-8.0f, -8.0f}), tile);
    EXPECT_EQ(view.tile_at(centre + Point{8.0f, 0.0f}), (Tile{tile.x, tile.y + 1}));
    EXPECT_EQ(view.tile_at(centre + Point{0.0f, 8.0f}), (Tile{tile.x + 1, tile.y}));
  }
}

TEST(ViewGeometry, PointsFarOffTheMapSaturate) {
  const ViewGeometry view = view_geometry(VIEW, {100, 50});
  EXPECT_EQ(view.tile_at({1e30f, -1e30f}), (Tile{std::numeric_limits<std::int32_t>::min(),
                                                 std::numeric_limits<std::int32_t>::max()}));
  EXPECT_EQ(view.tile_at({std::numeric_limits<float>::quiet_NaN(), 400}), (Tile{105, 0}));
}

}  // namespace
}  // namespace ovrid_gui::view
