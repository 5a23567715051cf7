// terrain_check SCENE.json TEXTURE.png TILES.png: the terrain scene rendered through the terrain
// texture and rendered tile by tile are the same picture, pixel for pixel, and chosen tiles show
// their pictures' colours exactly.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "json.hpp"
#include "tools/scene/check/png_image.hpp"
#include "terrain/tile_picture.hpp"

namespace ovrid_gui::scene {
namespace {

using check::PngImage;
using check::Rgb;

std::string scene_path, texture_path, tiles_path;

// A rectangle on the screen and the position of the tile shown at its middle.
struct View {
  float left = 0, top = 0, right = 0, bottom = 0;
  float own_x = 0, own_y = 0;
};

// Reads the views from the scene's JSON and loads both renderings of it. The tests then compare
// the images with each other and with the tile pictures.
class TerrainScene : public testing::Test {
 protected:
  void SetUp() override {
    std::ifstream file(scene_path);
    const std::string text{std::istreambuf_iterator<char>(file), {}};
    const auto json = json::parse(text);
    ASSERT_TRUE(json.has_value()) << scene_path;
    const json::Value* terrain = json->find("terrain");
    ASSERT_NE(terrain, nullptr);
    const json::Value* views = terrain->find("views");
    ASSERT_TRUE(views != nullptr && views->array() != nullptr);
    for (const json::Value& v : *views->array()) {
      const json::Array& rect = *v.find("rect")->array();
      const json::Array& own = *v.find("own")->array();
      // The order of the lists is the order of View's fields: left, top, right, bottom, then the
      // own x and y.
      views_.push_back({static_cast<float>(*rect[0].number()), static_cast<float>(*rect[1].number()),
                        static_cast<float>(*rect[2].number()), static_cast<float>(*rect[3].number()),
                        static_cast<float>(*own[0].number()), static_cast<float>(*own[1].number())});
    }
    texture_.emplace(texture_path);
    tiles_.emplace(tiles_path);
    ASSERT_TRUE(texture_->loaded()) << texture_path;
    ASSERT_TRUE(tiles_->loaded()) << tiles_path;
  }

  // The colour on the screen at the middle of cell (column, row) of tile (x, y) in a view.
  Rgb cell(const PngImage& image, const View& view, int x, int y, int column, int row) const {
    const float cx = (view.left + view.right) / 2;
    const float cy = (view.top + view.bottom) / 2;
    // Tile y runs to the right and tile x downwards. The middle of the own tile lies at the middle
    // of the view, and a tile is 16 pixels wide. In a view from 0 to 320 with own_y 232, tile y
    // 233 starts at 160 + 16 * (233 - 232.5) = 168.
    const float left = cx + 16.0f * (static_cast<float>(y) - (view.own_y + 0.5f));
    const float top = cy + 16.0f * (static_cast<float>(x) - (view.own_x + 0.5f));
    // A cell is 2 pixels wide, and the added 1 keeps the sample inside it: column 3 of a tile
    // starting at 168 is read at 168 + 6 + 1 = 175.
    return image.pixel(static_cast<int>(left + 2.0f * static_cast<float>(column) + 1),
                       static_cast<int>(top + 2.0f * static_cast<float>(row) + 1));
  }

  // Compares all 64 cells of a tile without tolerance and stops at the first that differs. The
  // AssertionResult carries that tile, cell and both colours into the message of EXPECT_TRUE.
  testing::AssertionResult shows(const PngImage& image, std::size_t view, int x, int y,
                                 const terrain::TilePicture& picture) const {
    for (int r = 0; r < 8; ++r) {
      for (int c = 0; c < 8; ++c) {
        const Rgb seen = cell(image, views_.at(view), x, y, c, r);
        const Rgb want = check::rgb_of(paint::argb_word(picture.cell(c, r)));
        if (seen != want) {
          return testing::AssertionFailure() << "tile (" << x << ", " << y << ") cell (" << c << ", " << r
                                             << ") shows " << seen << ", not " << want;
        }
      }
    }
    return testing::AssertionSuccess();
  }

  std::vector<View> views_;
  std::optional<PngImage> texture_, tiles_;
};

TEST_F(TerrainScene, BothPathsGiveTheSamePixels) {
  // The loops below take their bounds from one image and read both, so the sizes must be equal
  // first; otherwise each pixel outside the smaller image would add a failure of its own.
  ASSERT_EQ(texture_->width(), tiles_->width());
  ASSERT_EQ(texture_->height(), tiles_->height());
  long differing = 0;
  for (int y = 0; y < texture_->height(); ++y) {
    for (int x = 0; x < texture_->width(); ++x) {
      if (texture_->pixel(x, y) == tiles_->pixel(x, y)) continue;
      // The count is raised after the comparison, so only the first differing pixel is printed.
      // The others are just counted, which keeps the log short when the pictures differ widely.
      if (differing++ == 0) {
        ADD_FAILURE() << "first difference at " << x << "," << y << ": " << texture_->pixel(x, y) << " against "
                      << tiles_->pixel(x, y);
      }
    }
  }
  EXPECT_EQ(differing, 0);
}

TEST_F(TerrainScene, ChosenTilesShowTheirPicturesOnBothPaths) {
  // The expectations below use views 1 and 2, and views_.at() would throw if they were absent.
  ASSERT_GE(views_.size(), 3u);
  using terrain::MapClass;
  // Both images are held against the pictures themselves, since a mistake common to the two paths
  // would leave them equal and pass the pixel comparison.
  for (const PngImage* image : {&*texture_, &*tiles_}) {
    // The second view: map 0's gate rectangle, walkable but for (123, 233).
    EXPECT_TRUE(shows(*image, 1, 121, 232, terrain::gate_picture(terrain::tile_hash(121, 232))));
    // The hash is taken from the tile's own coordinates, so a gate drawn with another tile's hash
    // can show up as a difference.
    EXPECT_TRUE(shows(*image, 1, 122, 233, terrain::gate_picture(terrain::tile_hash(122, 233))));
    EXPECT_TRUE(shows(*image, 1, 123, 233, terrain::tile_picture(MapClass::Plain, 123, 233, 2)));
    EXPECT_TRUE(shows(*image, 1, 120, 230, terrain::tile_picture(MapClass::Plain, 120, 230, 1)));
    // The third: the castle's portcullis and bridge.
    EXPECT_TRUE(shows(*image, 2, 14, 77, terrain::tile_picture(MapClass::VeradErizad, 14, 77, 4)));
    EXPECT_TRUE(shows(*image, 2, 13, 72, terrain::tile_picture(MapClass::VeradErizad, 13, 72, 0)));
  }
}

}  // namespace
}  // namespace ovrid_gui::scene

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // The program's name and three paths; GoogleTest's own flags are already removed from the count.
  if (argc != 4) {
    std::fprintf(stderr, "usage: terrain_check SCENE.json TEXTURE.png TILES.png\n");
    return 2;
  }
  ovrid_gui::scene::scene_path = argv[1];
  ovrid_gui::scene::texture_path = argv[2];
  ovrid_gui::scene::tiles_path = argv[3];
  return RUN_ALL_TESTS();
}
