// gallery_check SCENE.json IMAGE.png: the rendered gallery is not blank, and chosen cells of its
// pictures have the colours the entity pictures and looks are given in, after the renderer's
// blending.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "parts/gallery.hpp"
#include "tools/scene/check/png_image.hpp"

namespace ovrid_gui::scene {
namespace {

using check::Rgb;

// Filled in by main before the tests run, because GoogleTest constructs the fixture itself and
// passes it no arguments.
std::string scene_path, image_path;

// Works out the gallery's layout again from the scene's own JSON and loads the rendered image
// beside it, so that a test can go from a picture's label and cell to a pixel.
class Gallery : public ::testing::Test {
 protected:
  void SetUp() override {
    std::ifstream file(scene_path);
    const std::string text{std::istreambuf_iterator<char>(file), {}};
    const auto json = json::parse(text);
    ASSERT_TRUE(json.has_value()) << scene_path;
    const auto settings = read_settings(*json);
    ASSERT_TRUE(settings.has_value());
    settings_ = *settings;
    const json::Value* gallery = json->find("gallery");
    ASSERT_NE(gallery, nullptr);
    const auto options = read_gallery_options(*gallery, "gallery");
    ASSERT_TRUE(options.has_value());
    layout_ = gallery_layout(*options, {0, 0, settings_.width, settings_.height});
    ASSERT_LE(layout_.bottom, settings_.height) << "the scene cuts the gallery off";

    image_.emplace(image_path);
    ASSERT_TRUE(image_->loaded()) << image_path;
    width_ = image_->width();
    height_ = image_->height();
    // The image has to be the scene's size in points times its scale, or cell() would look in the
    // wrong place: 320 by 200 points at 1.5 make 480 by 300 pixels.
    ASSERT_EQ(width_, std::lround(settings_.width * settings_.pixels_per_point));
    ASSERT_EQ(height_, std::lround(settings_.height * settings_.pixels_per_point));
  }

  Rgb pixel(int x, int y) const { return image_->pixel(x, y); }

  // The pixel at the middle of a picture's cell.
  Rgb cell(std::string_view label, int column, int row) const {
    const GalleryEntry* entry = gallery_entry(layout_, label);
    // An ASSERT cannot be used in a function that returns a value, so an unknown label is recorded
    // as a failure and black is returned.
    EXPECT_NE(entry, nullptr) << label;
    if (entry == nullptr) return {};
    const float ppp = settings_.pixels_per_point;
    // The added half aims at the middle of the cell, away from its edges. With the picture's left
    // at 10, cells of 2 points and a scale of 1.5, column 4 gives (10 + 4.5 * 2) * 1.5 = 28.5, so
    // pixel 28.
    const float x = (entry->top_left.x + (static_cast<float>(column) + 0.5f) * entry->cell) * ppp;
    const float y = (entry->top_left.y + (static_cast<float>(row) + 0.5f) * entry->cell) * ppp;
    return pixel(static_cast<int>(x), static_cast<int>(y));
  }

  static Rgb word(std::uint32_t argb) { return check::rgb_of(argb); }

  SceneSettings settings_;
  GalleryLayout layout_;
  // Optional because PngImage has no default constructor; SetUp fills it once the scene has been
  // read.
  std::optional<check::PngImage> image_;
  int width_ = 0, height_ = 0;
};

TEST_F(Gallery, IsNotBlank) {
  const Rgb background = word(paint::argb_word(settings_.background));
  std::set<int> colours;
  std::size_t painted = 0;
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      const Rgb c = pixel(x, y);
      if (c != background) ++painted;
      // The three channels are packed into one int because Rgb has equality but no ordering, which
      // std::set needs.
      colours.insert(c.r << 16 | c.g << 8 | c.b);
    }
  }
  // A flat picture fails the first bound and a nearly empty one the second: more than a fiftieth
  // of the pixels must differ from the background, so over 9600 in an image of 800 by 600.
  EXPECT_GT(colours.size(), 300u);
  EXPECT_GT(painted, static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) / 50);
}

TEST_F(Gallery, CellsHaveTheirPicturesColours) {
  struct Probe {
    std::string_view label;
    int column, row;
    std::uint32_t colour;
  };
  // All these colours have full alpha, so nothing of the background shows through and the
  // comparison below can be exact.
  const Probe probes[] = {
      {"class 0", 4, 0, 0xFF1C1410},    {"class 0", 4, 1, 0xFF1E2C6C},        {"class 0", 3, 5, 0xFF3C64D0},
      {"outlaw 0", 4, 0, 0xFFE02828},   {"outlaw 4", 1, 6, 0xFF7A44B8},       {"class 2", 0, 3, 0xFFF0C090},
      {"money", 2, 2, 0xFFF0C830},      {"item", 1, 4, 0xFFD8B040},           {"quest weapon 0", 3, 0, 0xFF80E8FF},
      {"great wings 3", 1, 1, 0xFF282028}, {"small wings 0", 1, 1, 0xFFC8F0B0}, {"cape", 3, 0, 0xFFB02838},
      {"soul", 1, 0, 0xFF2850B8},       {"tile mark", 1, 0, 0xFF821022},      {"merle", 7, 3, 0xFFF0C030},
      {"statue", 2, 8, 0xFF605C68},     {"gate", 1, 3, 0xFF787884},           {"summon", 1, 1, 0xFF8858D0},
      {"bull_fighter", 3, 4, 0xFFE03020}, {"bull_fighter", 11, 2, 0xFFB8C0CC}, {"bull_fighter", 1, 0, 0xFFEEE0C0},
  };
  for (const Probe& p : probes) {
    EXPECT_EQ(cell(p.label, p.column, p.row), word(p.colour)) << p.label << " cell " << p.column << "," << p.row;
  }
}

TEST_F(Gallery, SeeThroughLooksBlendAsPremultipliedColours) {
  const GalleryEntry* ghost = gallery_entry(layout_, "ghost");
  ASSERT_NE(ghost, nullptr);
  const Rgb background = word(paint::argb_word(settings_.background));
  // The first coloured cell of the top row.
  const std::string_view top = ghost->rows.front();
  const auto column = static_cast<int>(top.find_first_not_of('.'));
  const paint::Colour c = ghost->palette.colours[static_cast<std::size_t>(arts::palette_slot(top[column]))];
  // The test only means something with a partly transparent colour; with full alpha the background
  // would drop out of the sum below.
  ASSERT_EQ(c.a, 0xB8);
  // A premultiplied channel is already scaled by its alpha, so it is added as it is and only the
  // background is weighted. With alpha 0xB8, which is 184, the background counts 71/255: a channel
  // of 100 under it adds about 27.8.
  const auto over = [&](int colour, int under) { return colour + under * (255 - c.a) / 255.0; };
  const Rgb seen = cell("ghost", column, 0);
  // The two steps of tolerance leave room for rounding to whole bytes.
  EXPECT_NEAR(seen.r, over(c.r, background.r), 2.0);
  EXPECT_NEAR(seen.g, over(c.g, background.g), 2.0);
  EXPECT_NEAR(seen.b, over(c.b, background.b), 2.0);
}

}  // namespace
}  // namespace ovrid_gui::scene

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // InitGoogleTest has taken its own flags out of argv by now, so what is left is the program's
  // name and the two paths.
  if (argc != 3) {
    std::fprintf(stderr, "usage: gallery_check SCENE.json IMAGE.png\n");
    // Sets a wrong call apart from failed tests, for which RUN_ALL_TESTS returns 1.
    return 2;
  }
  ovrid_gui::scene::scene_path = argv[1];
  ovrid_gui::scene::image_path = argv[2];
  return RUN_ALL_TESTS();
}
