// The minimap: one colour per tile (not the pictures' base colours), tile (x, y) at row x and
// column y, and a texture rebuilt only for another grid object.

#include <gtest/gtest.h>

#include <memory>

#include "minimap/minimap_texture.hpp"
#include "paint/recording_textures.hpp"
#include "terrain/picture_art.hpp"
#include "terrain/tile_colour.hpp"

namespace ovrid_gui::terrain {
namespace {

using ovrid_client::terrain::TerrainGrid;

// One tile and its expected colour, written as 0xAARRGGBB; zero is fully transparent.
struct ColourCase {
  MapClass map_class;
  std::int32_t x, y;
  std::uint8_t attribute;
  bool gate;
  std::uint32_t colour;
};

// Plain maps compare the attribute as a whole number: 8 and 12 are transparent, but 13, which also
// has bit 0x08, gets the same colour as 2 and 255. VeradErizad also looks at the position: tiles
// (20, 30) and (20, 31) differ with the same attribute, and so do tiles inside and outside the
// gate area. The gate flag is separate from that area and gives one colour on all three map
// classes.
constexpr ColourCase COLOURS[] = {
    {MapClass::Plain, 5, 5, 0, false, 0xFF3E7A34},
    {MapClass::Plain, 5, 5, 1, false, 0xFFC8B48C},
    {MapClass::Plain, 5, 5, 4, false, 0xFF2A3A24},
    {MapClass::Plain, 5, 5, 5, false, 0xFF7A3A2C},
    {MapClass::Plain, 5, 5, 8, false, 0x00000000},
    {MapClass::Plain, 5, 5, 12, false, 0x00000000},
    {MapClass::Plain, 5, 5, 2, false, 0xFF3A322A},
    {MapClass::Plain, 5, 5, 13, false, 0xFF3A322A},
    {MapClass::Plain, 5, 5, 255, false, 0xFF3A322A},
    {MapClass::Plain, 5, 5, 1, true, 0xFFE0BC38},
    {MapClass::VeradErizad, 14, 77, 12, false, 0x00000000},  // bit 0x08 first, even in the gate area
    {MapClass::VeradErizad, 14, 77, 4, false, 0xFF1C1A20},
    {MapClass::VeradErizad, 20, 30, 4, false, 0xFF34303A},
    {MapClass::VeradErizad, 14, 72, 1, false, 0xFF7A522E},
    {MapClass::VeradErizad, 20, 30, 1, false, 0xFF8C8494},
    {MapClass::VeradErizad, 20, 31, 1, false, 0xFF7E7688},
    {MapClass::VeradErizad, 20, 31, 0, false, 0xFF5A5660},
    {MapClass::VeradErizad, 20, 31, 1, true, 0xFFE0BC38},
    {MapClass::RerorOvorez, 1, 1, 4, false, 0x00000000},
    {MapClass::RerorOvorez, 1, 1, 8, false, 0x00000000},
    {MapClass::RerorOvorez, 1, 1, 0x33, false, 0xFF5C403C},
    {MapClass::RerorOvorez, 1, 1, 1, true, 0xFFE0BC38},
};

TEST(MinimapColours, OneColourPerClassAttributeAndArea) {
  for (const ColourCase& c : COLOURS) {
    // Both sides go through hex so that a mismatch prints as readable colour digits.
    EXPECT_EQ(test::hex(tile_colour(c.map_class, c.x, c.y, c.attribute, c.gate)), test::hex(paint::argb(c.colour)))
        << "class " << static_cast<int>(c.map_class) << " tile (" << c.x << ", " << c.y << ") attribute "
        << int{c.attribute} << (c.gate ? " gate" : "");
  }
}

TEST(MinimapImage, HoldsTileXYAtRowXColumnYWithGatesOnWalkableTiles) {
  TerrainGrid grid;
  // Cells are indexed as x + 256 * y, so this is tile (3, 200), at index 51,203. Cells not set
  // here keep attribute 0.
  grid.cells[3 + 256 * 200] = 4;
  grid.cells[121 + 256 * 232] = 1;  // inside map 0's first gate
  grid.cells[122 + 256 * 232] = 2;
  const paint::RgbaImage image = minimap::build_image(0, grid);
  ASSERT_EQ(image.width, 256);
  ASSERT_EQ(image.height, 256);
  // at() takes the column first. Tile (3, 200) is in row 3 and column 200, hence at(200, 3); the
  // swapped position belongs to tile (200, 3), which is still plain ground. An image built the
  // wrong way round would fail both checks.
  EXPECT_EQ(image.at(200, 3), paint::argb(0xFF2A3A24));
  EXPECT_EQ(image.at(3, 200), paint::argb(0xFF3E7A34));
  EXPECT_EQ(image.at(232, 121), paint::argb(0xFFE0BC38));
  // This is tile (122, 233), a gate tile with attribute 0. Its neighbour (122, 232) has attribute
  // 2, which keeps its own colour even within the gate.
  EXPECT_EQ(image.at(233, 122), paint::argb(0xFFE0BC38));
  EXPECT_EQ(image.at(232, 122), paint::argb(0xFF3A322A));
}

TEST(MinimapTexture, IsRebuiltOnlyForAnotherGridObject) {
  paint::RecordingTextureService textures;
  minimap::MinimapTexture cache;
  // Without a grid there is nothing to draw, and no texture is created: the count below is still 1
  // after the first real grid.
  EXPECT_EQ(minimap::build_texture(cache, textures, nullptr, 0), std::nullopt);

  const auto grid = std::make_shared<const TerrainGrid>();
  const auto first = minimap::build_texture(cache, textures, grid, 0);
  ASSERT_TRUE(first.has_value());
  ASSERT_EQ(textures.created().size(), 1u);
  EXPECT_EQ(textures.created()[0].name, "minimap");
  EXPECT_EQ(textures.created()[0].filter, paint::TextureFilter::Linear);
  // Hiding and showing the minimap asks again with the same grid.
  EXPECT_EQ(minimap::build_texture(cache, textures, grid, 0), first);
  EXPECT_EQ(textures.created().size(), 1u);

  // An equal copy at another address. The cache goes by the object and not by its cells, so
  // changing a grid means publishing a new one; edits in place would go unseen.
  const auto changed = std::make_shared<const TerrainGrid>(*grid);
  EXPECT_NE(minimap::build_texture(cache, textures, changed, 0), first);
  EXPECT_EQ(textures.created().size(), 2u);
  // A replaced texture is only released at first. It is destroyed at this later step, and the list
  // must then hold the first texture alone, not the one in use.
  textures.destroy_released();
  EXPECT_EQ(textures.destroyed(), std::vector<paint::TextureId>{*first});
}

}  // namespace
}  // namespace ovrid_gui::terrain
