// The select screen's backdrop tiles: the tile pictures on the screen at 2 points a cell, dimmed
// by 0.55 or 0.45 and shifted towards blue.

#include <gtest/gtest.h>

#include "paint/raster.hpp"
#include "terrain/picture_art.hpp"
#include "terrain/backdrop_tiles.hpp"

namespace ovrid_gui::terrain {
namespace {

using Painter = void (*)(MapClass, std::int32_t, std::int32_t, bool, std::uint8_t, paint::Painter&, paint::Point);

// The cell's colour when its 2 × 2 pixels agree.
std::function<paint::Colour(int, int)> cells_of(Painter paint_tile, MapClass map_class, std::int32_t x,
                                                std::int32_t y, bool in_bounds, std::uint8_t attribute) {
  paint::RecordingPainter painter;
  paint_tile(map_class, x, y, in_bounds, attribute, painter, {0, 0});
  // A tile has 8 × 8 cells of 2 points each, hence 16 × 16 pixels. The image is held by a shared
  // pointer because the returned function outlives this call and is copied along with its
  // captures.
  const auto pixels = std::make_shared<paint::RgbaImage>(paint::rasterise(painter, 16, 16, paint::CLEAR));
  return [pixels](int c, int r) {
    const paint::Colour colour = pixels->at(2 * c, 2 * r);
    const bool same = pixels->at(2 * c + 1, 2 * r) == colour && pixels->at(2 * c, 2 * r + 1) == colour &&
                      pixels->at(2 * c + 1, 2 * r + 1) == colour;
    // A cell whose pixels differ reads as CLEAR, which equals none of the opaque colours expected
    // below, so a half-painted cell fails the test.
    return same ? colour : paint::CLEAR;
  };
}

TEST(BackdropDimming, ScalesAndShiftsEveryChannelWithinItsBounds) {
  // Each channel is multiplied, cut to a whole number and then raised by 0 for red, 2 for green
  // and 10 for blue. For 3E7A34 at 0.55: 62 gives 34 (22), 122 gives 67 + 2 = 69 (45), and 52
  // gives 28 + 10 = 38 (26).
  EXPECT_EQ(test::hex(backdrop_dimmed(paint::argb(0xFF3E7A34), 0.55f)), "FF224526");
  EXPECT_EQ(test::hex(backdrop_dimmed(paint::argb(0xFF3E7A34), 0.45f)), "FF1B3821");
  EXPECT_EQ(test::hex(backdrop_dimmed(paint::argb(0xFF9C9280), 0.55f)), "FF555250");
  EXPECT_EQ(test::hex(backdrop_dimmed(paint::argb(0xFF9C9280), 0.45f)), "FF464343");
  // The factor 2.0 is no dimming at all; it is there to push channels past 255. Black gives the
  // lower bounds, 0 + 2 for green and 0 + 10 for blue, and alpha stays 255 throughout.
  for (const float k : {BACKDROP_DIMMING, BACKDROP_DIMMING_DEEP, 2.0f}) {
    for (const std::uint32_t word : {0xFF000000u, 0xFFFFFFFFu, 0xFFFAFAFAu}) {
      const paint::Colour c = backdrop_dimmed(paint::argb(word), k);
      EXPECT_GE(c.g, 2);
      EXPECT_GE(c.b, 10);
      EXPECT_EQ(c.a, 255);
    }
  }
  // 250 × 2 = 500 has to end at 255; kept in a single byte it would wrap to 244.
  EXPECT_EQ(test::hex(backdrop_dimmed(paint::argb(0xFFFAFAFA), 2.0f)), "FFFFFFFF") << "clamped, not wrapped";
}

TEST(BackdropTiles, PaintTheGrassTuftDimmedByEitherFactor) {
  EXPECT_TRUE(test::matches_art(
      {"gtgggggg", "ttgggggg", "gggggggg", "gggggggg", "gggggggg", "gggggggg", "gggggggg", "gggggggg"},
      "g=FF224526 t=FF193520", cells_of(&paint_backdrop_tile, MapClass::Plain, 0, 0, true, 0)));
  // The picture is the same as above and only the palette differs: the factor must not change
  // which cells belong to the tuft.
  EXPECT_TRUE(test::matches_art(
      {"gtgggggg", "ttgggggg", "gggggggg", "gggggggg", "gggggggg", "gggggggg", "gggggggg", "gggggggg"},
      "g=FF1B3821 t=FF142C1C", cells_of(&paint_backdrop_tile_dim, MapClass::Plain, 0, 0, true, 0)));
}

TEST(BackdropTiles, OutOfBoundsShowsTheVoidWhateverTheAttribute) {
  // The attribute is 1, which paints paving inside the map. Outside it the bounds decide first, so
  // none of that paving may show.
  EXPECT_TRUE(test::matches_art(
      {"vvvvvvvv", "vvvvvvvv", "vvvvvvvv", "vvvvvvvv", "vvvvvvvv", "vvvvvvvv", "vvvvvvvv", "vvvvvvvv"},
      "v=FF060918", cells_of(&paint_backdrop_tile, MapClass::Plain, 1, 1, false, 1)));
  // Tile (1, 6): h % 11 = 0, its dot at (4, 1).
  EXPECT_TRUE(test::matches_art(
      {"vvvvvvvv", "vvvvovvv", "vvvvvvvv", "vvvvvvvv", "vvvvvvvv", "vvvvvvvv", "vvvvvvvv", "vvvvvvvv"},
      "v=FF060918 o=FF1A1E36", cells_of(&paint_backdrop_tile, MapClass::Plain, 1, 6, false, 0)));
  // The dot keeps its cell under the deeper factor, and both the void and the dot get darker, so
  // the void is dimmed like the ground.
  EXPECT_TRUE(test::matches_art(
      {"vvvvvvvv", "vvvvovvv", "vvvvvvvv", "vvvvvvvv", "vvvvvvvv", "vvvvvvvv", "vvvvvvvv", "vvvvvvvv"},
      "v=FF050815 o=FF15192E", cells_of(&paint_backdrop_tile_dim, MapClass::Plain, 1, 6, false, 0)));
}

TEST(BackdropTiles, PavingWithOddYHasItsJointInColumnFour) {
  // The expected colour is worked out with the deep factor because the tile is painted by the dim
  // painter; the other factor would not match.
  const paint::Colour joint = backdrop_dimmed(paint::argb(0xFF7A7060), BACKDROP_DIMMING_DEEP);
  const auto cells = cells_of(&paint_backdrop_tile_dim, MapClass::Plain, 1, 1, true, 1);
  // Row 0 is left out, so the test makes no claim about it. Column 0 is checked as well, because a
  // joint there would mean the shift for odd y is lost.
  for (int r = 1; r < 8; ++r) {
    EXPECT_EQ(cells(4, r), joint) << r;
    EXPECT_NE(cells(0, r), joint) << r;
  }
}

// The select screen's ground is the world's: the grass and paving of a town, cell for cell the
// pictures the world view paints, only dimmed.
TEST(BackdropTiles, AreTheWorldsGroundPicturesDimmed) {
  struct Case {
    Painter paint_tile;
    float k;
  };
  // Each painter must be paired with its own factor.
  for (const Case& c : {Case{&paint_backdrop_tile, BACKDROP_DIMMING}, Case{&paint_backdrop_tile_dim, BACKDROP_DIMMING_DEEP}}) {
    for (const std::uint8_t attribute : {0, 1}) {
      // The last tile has coordinates above 127, which would turn negative if they were ever
      // squeezed into a signed byte.
      for (const auto& [x, y] : {std::pair{0, 0}, {3, 7}, {12, 5}, {130, 131}}) {
        const TilePicture world = tile_picture(MapClass::Plain, x, y, attribute);
        const auto cells = cells_of(c.paint_tile, MapClass::Plain, x, y, true, attribute);
        for (int r = 0; r < TILE_CELLS; ++r) {
          for (int col = 0; col < TILE_CELLS; ++col) {
            // The expected colour comes from the world's own picture, so a change to the grass or
            // paving there needs no new numbers here, while a backdrop that paints its own version
            // fails.
            EXPECT_EQ(cells(col, r), backdrop_dimmed(world.cell(col, r), c.k))
                << "attribute " << int{attribute} << " tile (" << x << ", " << y << ") cell (" << col << ", " << r << ")";
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace ovrid_gui::terrain
