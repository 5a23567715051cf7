// The terrain texture is built once per grid object: the frame's check is the grid's identity.

#include <gtest/gtest.h>

#include <memory>

#include "ovrid_client/terrain/grid.hpp"
#include "paint/recording_textures.hpp"
#include "terrain/terrain_texture.hpp"
#include "terrain/texture_image.hpp"

namespace ovrid_gui::terrain {
namespace {

using ovrid_client::terrain::AttributeRect;
using ovrid_client::terrain::TerrainGrid;

// Each call makes a separate object, so two plain grids hold equal cells but count as different
// grids to refresh.
SharedGrid plain_grid() { return std::make_shared<const TerrainGrid>(); }

// The source grid is const and stays as it was; the change comes back as another grid object, and
// that new identity is what makes refresh build again.
SharedGrid changed(const SharedGrid& grid) {
  const AttributeRect rect{10, 10, 12, 12};
  return ovrid_client::terrain::apply_attribute_change(*grid, 0x04, false, {&rect, 1});
}

TEST(TerrainTexture, IsBuiltOnceForAGridAndAgainForTheNextGridObject) {
  paint::RecordingTextureService textures;
  TerrainTexture terrain;
  const SharedGrid grid = plain_grid();
  const auto first = terrain.refresh(textures, 0, grid);
  ASSERT_TRUE(first.has_value());
  ASSERT_EQ(textures.created().size(), 1u);
  const paint::RecordedTexture& made = textures.created()[0];
  EXPECT_EQ(made.name, "terrain");
  EXPECT_EQ(made.filter, paint::TextureFilter::Nearest);
  // 256 tiles of 8 texels each make 2048 a side.
  EXPECT_EQ(made.image.width, 2048);
  EXPECT_EQ(made.image.height, 2048);

  EXPECT_EQ(terrain.refresh(textures, 0, grid), first);
  EXPECT_EQ(textures.created().size(), 1u) << "the same grid object builds nothing";

  const SharedGrid next = changed(grid);
  const auto second = terrain.refresh(textures, 0, next);
  ASSERT_EQ(textures.created().size(), 2u);
  EXPECT_EQ(second, textures.created()[1].id);
  // Built apart from the texture class and from the new grid, so a second upload that still
  // carried the first grid's texels would differ.
  paint::RgbaImage expected;
  build_texture(0, *next, expected);
  EXPECT_TRUE(textures.created()[1].image.texels == expected.texels);
  EXPECT_TRUE(textures.destroyed().empty()) << "the old one may still be drawn this frame";
  textures.destroy_released();
  EXPECT_EQ(textures.destroyed(), std::vector<paint::TextureId>{*first});
}

// The map number counts as well as the grid, because it decides the map class and which tiles are
// gates; the same cells can give another image.
TEST(TerrainTexture, ChangingMapsRebuildsEvenForTheSameGrid) {
  paint::RecordingTextureService textures;
  TerrainTexture terrain;
  const SharedGrid grid = plain_grid();
  (void)terrain.refresh(textures, 0, grid);
  (void)terrain.refresh(textures, 12, grid);
  EXPECT_EQ(textures.created().size(), 2u);
}

TEST(TerrainTexture, NoneWithoutAGridOnSmallTexturesOrAfterAFailedUpload) {
  // A limit of 1024 is below the 2048 the image needs, so nothing may reach the service.
  paint::RecordingTextureService small(1024);
  TerrainTexture terrain;
  EXPECT_EQ(terrain.refresh(small, 0, plain_grid()), std::nullopt);
  EXPECT_TRUE(small.created().empty());

  paint::RecordingTextureService textures;
  EXPECT_EQ(terrain.refresh(textures, 0, nullptr), std::nullopt);
  const SharedGrid grid = plain_grid();
  // Only one upload is set to fail. A second try would succeed, so the second nullopt proves that
  // the failure is remembered for this grid.
  textures.fail_next_upload();
  EXPECT_EQ(terrain.refresh(textures, 0, grid), std::nullopt);
  EXPECT_EQ(terrain.refresh(textures, 0, grid), std::nullopt) << "not tried again every frame";
  EXPECT_TRUE(textures.created().empty());
  // A new grid object ends the remembered failure.
  EXPECT_TRUE(terrain.refresh(textures, 0, changed(grid)).has_value());
}

}  // namespace
}  // namespace ovrid_gui::terrain
