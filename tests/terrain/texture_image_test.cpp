// The terrain texture's image: every tile's picture at texel row 8x and column 8y (the grid keeps
// tile (x, y) at index x + 256y), gates by the gate rule, and the same image on every build.

#include <gtest/gtest.h>

#include <memory>

#include "terrain/picture_art.hpp"
#include "terrain/texture_image.hpp"

namespace ovrid_gui::terrain {
namespace {

using ovrid_client::terrain::TerrainGrid;

void set(TerrainGrid& grid, int x, int y, std::uint8_t attribute) {
  grid.cells[static_cast<std::size_t>(x + 256 * y)] = attribute;
}

// A grid with every attribute value somewhere, in diagonal bands.
std::unique_ptr<TerrainGrid> banded_grid() {
  auto grid = std::make_unique<TerrainGrid>();
  for (int x = 0; x < 256; ++x) {
    for (int y = 0; y < 256; ++y) set(*grid, x, y, static_cast<std::uint8_t>((x + 3 * y) / 2));
  }
  return grid;
}

testing::AssertionResult tile_shows(const paint::RgbaImage& image, int x, int y, const TilePicture& picture) {
  for (int r = 0; r < 8; ++r) {
    for (int c = 0; c < 8; ++c) {
      if (image.at(8 * y + c, 8 * x + r) != picture.cell(c, r)) {
        return testing::AssertionFailure() << "tile (" << x << ", " << y << ") cell (" << c << ", " << r << ") is "
                                           << test::hex(image.at(8 * y + c, 8 * x + r));
      }
    }
  }
  return testing::AssertionSuccess();
}

TEST(TerrainImage, TileXRunsDownTheImageAndYAcrossIt) {
  auto grid = std::make_unique<TerrainGrid>();
  set(*grid, 5, 200, 5);  // its rows 3 and 7 are lines
  paint::RgbaImage image;
  build_texture(0, *grid, image);
  ASSERT_EQ(image.width, 2048);
  ASSERT_EQ(image.height, 2048);
  EXPECT_EQ(image.at(8 * 200, 8 * 5 + 3), paint::argb(0xFF5C281E));
  EXPECT_EQ(image.at(8 * 200 + 7, 8 * 5 + 2), paint::argb(0xFF7A3A2C));
  EXPECT_EQ(image.at(8 * 5 + 3, 8 * 200), tile_picture(MapClass::Plain, 200, 5, 0).cell(3, 0))
      << "the transposed place holds another tile";
}

TEST(TerrainImage, GateRectanglesShowTheGateOnlyOnWalkableTiles) {
  // Map 0's first gate covers x 121..123, y 232..233.
  auto grid = std::make_unique<TerrainGrid>();
  set(*grid, 121, 232, 1);
  set(*grid, 122, 232, 2);
  set(*grid, 123, 233, 8);
  paint::RgbaImage image;
  build_texture(0, *grid, image);
  EXPECT_TRUE(tile_shows(image, 121, 232, gate_picture(tile_hash(121, 232))));
  EXPECT_TRUE(tile_shows(image, 121, 233, gate_picture(tile_hash(121, 233))));
  EXPECT_TRUE(tile_shows(image, 122, 232, tile_picture(MapClass::Plain, 122, 232, 2)));
  EXPECT_TRUE(tile_shows(image, 123, 233, tile_picture(MapClass::Plain, 123, 233, 8)));
  EXPECT_TRUE(tile_shows(image, 124, 232, tile_picture(MapClass::Plain, 124, 232, 0)));
}

TEST(TerrainImage, EveryTileOfACastleMapShowsItsPicture) {
  const auto grid = banded_grid();
  paint::RgbaImage image;
  build_texture(13, *grid, image);
  for (int x = 0; x < 256; ++x) {
    for (int y = 0; y < 256; ++y) {
      const auto shows = tile_shows(image, x, y, tile_picture(MapClass::VeradErizad, x, y, grid->attribute(x, y)));
      ASSERT_TRUE(shows);
    }
  }
}

TEST(TerrainImage, BuildsTheSameImageEveryTimeAlsoIntoAReusedBuffer) {
  const auto grid = banded_grid();
  paint::RgbaImage first, reused;
  build_texture(9, *grid, first);
  build_texture(0, TerrainGrid{}, reused);
  build_texture(9, *grid, reused);
  EXPECT_TRUE(first.texels == reused.texels);
}

}  // namespace
}  // namespace ovrid_gui::terrain
