// The terrain layer: the tiles the clip shows, the tile-by-tile path against the texture path
// (pixel for pixel), the tiles beyond the map's edge, and a map without a grid.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "paint/raster.hpp"
#include "terrain/texture_image.hpp"
#include "view/map_tiles.hpp"
#include "view/view_geometry.hpp"

namespace ovrid_gui::view {


namespace {

using ovrid_client::terrain::TerrainGrid;

// An arbitrary handle that is never dereferenced here: the lookup in the pixel test only compares
// it and answers with the texture image.
const paint::TextureId TERRAIN = reinterpret_cast<paint::TextureId>(std::uintptr_t{7});

// Every attribute in diagonal bands, map 0's first gate (x 121..123, y 232..233) walkable.
std::unique_ptr<TerrainGrid> banded_grid() {
  auto grid = std::make_unique<TerrainGrid>();
  // Cells are stored with x running fastest, at x + 256 * y. The sum halves to as much as 510, and
  // the cast keeps the low byte, so (255, 255) holds 254.
  for (int x = 0; x < 256; ++x) {
    for (int y = 0; y < 256; ++y) grid->cells[static_cast<std::size_t>(x + 256 * y)] = static_cast<std::uint8_t>((x + 3 * y) / 2);
  }
  // Written after the bands, since these six cells must replace the band values.
  for (int x = 121; x <= 123; ++x) {
    for (int y = 232; y <= 233; ++y) grid->cells[static_cast<std::size_t>(x + 256 * y)] = 1;
  }
  return grid;
}

// The screen's top-left corner of tile (x, y).
paint::Point corner(const paint::Rect& view, Point camera, int x, int y) {
  // World y runs to the right and x down, 16 points a tile. A camera half a tile in puts that
  // tile's middle at the view's centre: with view {0, 28, 320, 268} and camera (0.5, 0.5), tile
  // (0, 0) starts at (152, 140).
  const Point c = view.centre();
  return {c.x + 16.0f * (static_cast<float>(y) - camera.y), c.y + 16.0f * (static_cast<float>(x) - camera.x)};
}

TEST(VisibleTiles, ReachOneTileBeyondTheClipOnEverySide) {
  const paint::Rect clip{0, 28, 800, 600};
  // Columns come from y: 50.5 - 400 / 16 = 25.5 rounds down to 25, less one is 24, and 75.5 rounds
  // up to 76, plus one is 77. Rows come from x in the same way: 82.625 gives 81 and 118.375 gives
  // 120.
  EXPECT_EQ(visible_tiles(clip, clip.centre(), {100.5f, 50.5f}), (TileRange{24, 77, 81, 120}));
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // The zero replaces the computed edge, not the camera: a camera at 0 would still reach 25
  // columns each way, while here the range is just the one tile of margin around 0.
  EXPECT_EQ(visible_tiles(clip, clip.centre(), {nan, nan}), (TileRange{-1, 1, -1, 1})) << "NaN counts as 0";
  // The clip's right edge lies left of its left edge. The range then comes out reversed, and a
  // loop from first to last runs no times.
  const TileRange none = visible_tiles({10, 10, -200, -200}, {0, 0}, {0, 0});
  EXPECT_GT(none.first_column, none.last_column);
}

struct PathCase {
  const char* name;
  std::uint8_t map;
  Point camera;
  float pixels_per_point;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in a
// failure instead of the struct's raw bytes.
void PrintTo(const PathCase& c, std::ostream* out) { *out << c.name; }

class BothPaths : public testing::TestWithParam<PathCase> {};

// Paints one view twice, once with the prepared texture and once tile by tile, and compares the
// rasterised results. Any change to how a tile looks must therefore reach both paths.
TEST_P(BothPaths, GiveTheSamePixels) {
  const PathCase& c = GetParam();
  const auto grid = banded_grid();
  paint::RgbaImage texture;
  terrain::build_texture(c.map, *grid, texture);
  const paint::Rect view{0, 28, 320, 268};
  // The raster is measured in physical pixels: at 1.5 pixels a point the 320 x 268 points become
  // 480 x 402.
  const auto width = static_cast<int>(std::lround(320 * c.pixels_per_point));
  const auto height = static_cast<int>(std::lround(268 * c.pixels_per_point));
  const auto lookup = [&](paint::TextureId id) { return id == TERRAIN ? &texture : nullptr; };

  paint::RecordingPainter with(c.pixels_per_point, view);
  paint_visible_tiles(with, view, c.camera, c.map, grid.get(), TERRAIN);
  paint::RecordingPainter without(c.pixels_per_point, view);
  // Without a texture every tile is painted by itself, so this picture needs nothing from the
  // lookup.
  paint_visible_tiles(without, view, c.camera, c.map, grid.get(), std::nullopt);
  const paint::RgbaImage a = paint::rasterise(with, width, height, paint::CLEAR, lookup);
  const paint::RgbaImage b = paint::rasterise(without, width, height, paint::CLEAR, lookup);
  // The view starts 28 points down, so the rows above it are outside the clip and stay unpainted.
  // The scan skips them, or the check against CLEAR would fail there.
  for (int y = static_cast<int>(std::lround(28 * c.pixels_per_point)); y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      ASSERT_EQ(a.at(x, y), b.at(x, y)) << "pixel " << x << ", " << y;
      // Two blank pictures would be equal too; this makes sure that both paths covered the pixel.
      ASSERT_NE(a.at(x, y), paint::CLEAR) << "pixel " << x << ", " << y << " left unpainted";
    }
  }
}

// The view spans 20 columns and 15 rows, so the last two cameras look past the map: column 3.7 -
// 10 is below 0, and 251.1 + 10 is above 255. Tests are named by index because GoogleTest does not
// accept the spaces and apostrophes of the case names.
INSTANTIATE_TEST_SUITE_P(
    Views, BothPaths,
    testing::Values(PathCase{"a gate rectangle", 0, {122.5f, 233.0f}, 1.0f},
                    PathCase{"the castle's gate and bridge", 13, {14.8f, 75.3f}, 1.0f},
                    PathCase{"the map's corner at 1.5 pixels a point", 9, {2.2f, 3.7f}, 1.5f},
                    PathCase{"the far corner", 0, {254.6f, 251.1f}, 1.5f}),
    [](const testing::TestParamInfo<PathCase>& info) { return std::to_string(info.index); });

TEST(MapTiles, WithTheTexturePaintOnlyTheTilesBeyondTheMapsEdge) {
  const auto grid = banded_grid();
  const paint::Rect view{0, 28, 320, 268};
  const Point camera{0.5f, 0.5f};  // own tile (0, 0)
  paint::RecordingPainter painter(1.0f, {0, 28, 321.5f, 268});  // the clip cuts tiles in half
  paint_visible_tiles(painter, view, camera, 0, grid.get(), TERRAIN);
  const auto images = painter.all<paint::shape::Image>();
  ASSERT_EQ(images.size(), 1u);
  const paint::Point origin = corner(view, camera, 0, 0);
  // The whole map is a single image of 256 * 16 = 4096 points a side, placed by tile (0, 0) and
  // left to the clip to cut.
  EXPECT_EQ(images[0].rect, (paint::Rect{origin.x, origin.y, origin.x + 4096, origin.y + 4096}));
  EXPECT_EQ(images[0].uv, (paint::Rect{0, 0, 1, 1}));
  const paint::Rect map{origin.x, origin.y, origin.x + 4096, origin.y + 4096};
  // The range takes its extent from the painter's clip, which is 1.5 points wider than the view,
  // but its origin from the view's centre.
  const TileRange range = visible_tiles(painter.clip(), view.centre(), camera);
  int outside = 0;
  for (std::int64_t j = range.first_column; j <= range.last_column; ++j) {
    // Only the low sides are counted: with the camera on tile (0, 0) the range ends far short of
    // tile 255.
    for (std::int64_t k = range.first_row; k <= range.last_row; ++k) outside += (j < 0 || k < 0) ? 1 : 0;
  }
  int bases = 0;
  for (const auto& rect : painter.all<paint::shape::FilledRect>()) {
    const paint::Point centre = rect.rect.centre();
    // Centres are compared because a tile beyond the edge shares its border with the map, so its
    // edges would be ambiguous.
    EXPECT_FALSE(centre.x > map.left && centre.y > map.top) << "a rectangle inside the map at " << centre.x << ", "
                                                             << centre.y;
    // A tile's base is the full 16 x 16 square. Smaller rectangles are the dots drawn over it and
    // must not be counted.
    bases += rect.rect.width() == 16 && rect.rect.height() == 16 ? 1 : 0;
  }
  EXPECT_EQ(bases, outside) << "one base for every tile beyond the edge";
  EXPECT_EQ(painter.all<paint::shape::FilledRect>()[0].colour, paint::argb(0xFF0C0E1A)) << "void tiles";
}

TEST(MapTiles, WithoutAGridEveryTileIsTheVoidAndTheCastleBridgeItsDarkPicture) {
  const paint::Rect view{0, 28, 320, 268};
  const Point camera{14.5f, 72.5f};
  paint::RecordingPainter painter(1.0f, view);
  paint_visible_tiles(painter, view, camera, 12, nullptr, std::nullopt);
  const paint::RgbaImage pixels = paint::rasterise(painter, 320, 268, paint::CLEAR);
  // Reads one cell of a tile's 8 x 8 picture, each cell 2 x 2 pixels. Tile (13, 72) starts at
  // (152, 124), so its cell (1, 3) is read at pixel (154, 130). The camera's halves keep the
  // corners whole.
  const auto cell = [&](int x, int y, int column, int row) {
    const paint::Point at = corner(view, camera, x, y);
    return pixels.at(static_cast<int>(at.x) + 2 * column, static_cast<int>(at.y) + 2 * row);
  };
  EXPECT_EQ(cell(13, 72, 1, 3), paint::argb(0xFF5A5660));
  EXPECT_EQ(cell(15, 71, 6, 3), paint::argb(0xFF5A5660));
  EXPECT_EQ(cell(14, 72, 1, 3), paint::argb(0xFF0A0610)) << "no marks at x = 14";
  EXPECT_EQ(cell(13, 72, 0, 3), paint::argb(0xFF0A0610));
  EXPECT_EQ(cell(10, 72, 1, 3), paint::argb(0xFF0A0610)) << "outside the bridge: dark, dot or not";
  EXPECT_EQ(cell(14, 77, 0, 0), paint::argb(0xFF0A0610)) << "no portcullis without a grid";
}

TEST(MapTile, ATileLeftOfTheMapHashesAsAnUnsignedCoordinate) {
  // (−1, 31) hashes as (4294967295, 31): a dot at (1, 5); the tile at x = 255 has none.
  paint::RecordingPainter left, right;
  paint_map_tile(left, {0, 0}, 0, -1, 31, false, 0);
  // 255 is what -1 would become if it were cut to a byte. Its single rectangle is the base, so the
  // dot on the other tile can only come from the 32-bit coordinate.
  paint_map_tile(right, {0, 0}, 0, 255, 31, false, 0);
  const auto dots = left.all<paint::shape::FilledRect>();
  ASSERT_EQ(dots.size(), 2u);
  EXPECT_EQ(dots[1], (paint::shape::FilledRect{{2, 10, 4, 12}, paint::argb(0xFF303450)}));
  EXPECT_EQ(right.all<paint::shape::FilledRect>().size(), 1u);
}

TEST(MapTile, AGateTileOnTheScreenIsItsTexturePicture) {
  paint::RecordingPainter painter;
  paint_map_tile(painter, {0, 0}, 0, 121, 232, true, 1);
  const paint::RgbaImage pixels = paint::rasterise(painter, 16, 16, paint::CLEAR);
  const terrain::TilePicture gate = terrain::gate_picture(terrain::tile_hash(121, 232));
  for (int py = 0; py < 16; ++py) {
    // Halving maps the 16 pixels of a side onto the picture's 8 cells: pixel (5, 15) belongs to
    // cell (2, 7).
    for (int px = 0; px < 16; ++px) ASSERT_EQ(pixels.at(px, py), gate.cell(px / 2, py / 2)) << px << ", " << py;
  }
}

TEST(MapTile, EdgesLieOnWholePhysicalPixels) {
  paint::RecordingPainter painter(1.5f);
  paint_map_tile(painter, {10.2f, 3.0f}, 0, 1, 3, true, 0);
  const auto rects = painter.all<paint::shape::FilledRect>();
  // This tile has no dots, so the one rectangle is its base. A neighbour starting at 26.2 would
  // round to the same 26, leaving no gap.
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_FLOAT_EQ(rects[0].rect.left, 10.0f);  // round(15.3) / 1.5
  EXPECT_FLOAT_EQ(rects[0].rect.right, 26.0f);  // round(39.3) / 1.5
}

}  // namespace
}  // namespace ovrid_gui::view
