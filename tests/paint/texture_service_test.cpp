// The texture service's rules, on the recording service: what it refuses, and that a released
// texture is destroyed only when the owner says the frame is rendered.

#include <gtest/gtest.h>

#include <memory>

#include "paint/recording_textures.hpp"

namespace ovrid_gui::paint {
namespace {

// Makes images of a given size and follows texture handles through their life: create() checks the
// image and hands out a Texture, dropping that handle marks the texture as released, and
// destroy_released() destroys what was released. The recording service lists what was created and
// destroyed, so the tests can see at which step each happens. A handle may be moved or may outlive
// its service, and neither may cause a second or a late release.
RgbaImage image(int width, int height) {
  RgbaImage out;
  out.resize(width, height);
  return out;
}

TEST(TextureService, RefusesEmptyAndOversizedImagesWithoutUploading) {
  RecordingTextureService textures(256);
  EXPECT_EQ(textures.create("x", RgbaImage{}, TextureFilter::Linear).error(), TextureError::EmptyImage);
  // The size still says 4 × 4, but only 15 of the 16 texels are left.
  RgbaImage short_of_texels = image(4, 4);
  short_of_texels.texels.pop_back();
  EXPECT_EQ(textures.create("x", short_of_texels, TextureFilter::Linear).error(), TextureError::EmptyImage);
  EXPECT_EQ(textures.create("x", image(257, 1), TextureFilter::Linear).error(), TextureError::TooLarge);
  EXPECT_EQ(textures.create("x", image(1, 257), TextureFilter::Linear).error(), TextureError::TooLarge);
  // The failure is used up by one upload: the same 256 × 256 image is accepted at the end of the
  // test.
  textures.fail_next_upload();
  EXPECT_EQ(textures.create("x", image(256, 256), TextureFilter::Linear).error(), TextureError::UploadFailed);
  EXPECT_TRUE(textures.created().empty());
  EXPECT_TRUE(textures.create("x", image(256, 256), TextureFilter::Linear).has_value());
}

TEST(TextureService, DestroysAReleasedTextureOnlyAfterTheFrameAndOnce) {
  RecordingTextureService textures;
  auto first = textures.create("terrain", image(2, 2), TextureFilter::Nearest);
  ASSERT_TRUE(first.has_value());
  // The id is read before the handle is moved away, for the final comparison.
  const TextureId id = first->id();
  // The optional lets the test end the moved-from handle at a chosen point.
  std::optional<Texture> held = std::move(*first);
  Texture moved = std::move(*held);
  held.reset();  // the moved-from handle releases nothing
  textures.destroy_released();
  EXPECT_TRUE(textures.destroyed().empty());

  { const Texture gone = std::move(moved); }
  EXPECT_TRUE(textures.destroyed().empty()) << "not while the frame may still draw it";
  textures.destroy_released();
  // The second call must find nothing left, or the id would be listed twice.
  textures.destroy_released();
  EXPECT_EQ(textures.destroyed(), std::vector<TextureId>{id});
}

TEST(TextureService, AHandleThatOutlivesItsServiceReleasesNothing) {
  auto textures = std::make_unique<RecordingTextureService>();
  auto texture = textures->create("minimap", image(1, 1), TextureFilter::Linear);
  ASSERT_TRUE(texture.has_value());
  textures.reset();
  // Assigning the error ends the Texture's life here, after the service is gone.
  texture = std::unexpected(TextureError::UploadFailed);  // drops the handle: must not touch the service
}

}  // namespace
}  // namespace ovrid_gui::paint
