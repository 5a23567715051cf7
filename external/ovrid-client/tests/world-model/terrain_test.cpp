#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <vector>

#include "ascii_grid.hpp"
#include "ovrid_client/terrain/cache.hpp"
#include "ovrid_client/terrain/embedded.hpp"

namespace ovrid_client::terrain {
namespace {

TEST(TerrainFiles, MapsNameTheirFile) {
  const std::pair<std::uint8_t, std::optional<std::uint8_t>> cases[] = {
      {0, 1},  {4, 5},   {5, std::nullopt}, {6, 6},   {7, 8},   {10, 11}, {11, 12}, {17, 12},
      {18, 19}, {23, 19}, {24, 25},          {29, 25}, {30, 31}, {31, std::nullopt}, {32, 33},
      {41, 42}, {42, std::nullopt}, {43, std::nullopt}, {44, 45}, {45, std::nullopt}, {50, std::nullopt},
      {51, 52}, {53, 54}, {54, std::nullopt}, {255, std::nullopt},
  };
  for (const auto& [map, file] : cases) EXPECT_EQ(terrain_file_of_map(map), file) << int{map};
}

TEST(TerrainFiles, BuiltInSetHasEveryNamedFileInItsSize) {
  for (int map = 0; map < 256; ++map) {
    const auto file = terrain_file_of_map(static_cast<std::uint8_t>(map));
    if (!file) continue;
    EXPECT_EQ(embedded_terrain(*file).size(), *file == 45 ? 65'540U : 65'539U) << "file " << int{*file};
  }
  for (std::uint8_t absent : {0, 7, 13, 55, 255}) EXPECT_TRUE(embedded_terrain(absent).empty()) << int{absent};
  const auto ten = embedded_terrain(10);
  const auto thirty_three = embedded_terrain(33);
  EXPECT_TRUE(std::equal(ten.begin(), ten.end(), thirty_three.begin(), thirty_three.end()));
  // Map 44 loads file 45 and ignores its extra byte.
  EXPECT_NE(load_map_terrain(*TerrainCache::from_provider(embedded_terrain), 44), nullptr);
}

// A provider that counts its calls and serves one file of a chosen size.
struct CountingProvider {
  static inline int calls = 0;
  static inline std::vector<std::uint8_t> file;
  static std::span<const std::uint8_t> serve(std::uint8_t) {
    ++calls;
    return file;
  }
  static void reset(std::size_t size, std::uint8_t fill = 0) {
    calls = 0;
    file.assign(size, fill);
  }
};

TEST(TerrainCache, ProviderSizesAndRememberedMisses) {
  CountingProvider::reset(65'538);
  auto short_source = TerrainCache::from_provider(CountingProvider::serve);
  EXPECT_EQ(load_map_terrain(*short_source, 0), nullptr);
  EXPECT_EQ(load_map_terrain(*short_source, 0), nullptr);
  EXPECT_EQ(CountingProvider::calls, 1);  // the miss is remembered
  EXPECT_EQ(load_map_terrain(*short_source, 5), nullptr);
  EXPECT_EQ(CountingProvider::calls, 1);  // a map without a file never asks

  CountingProvider::reset(65'539, 7);
  short_source->forget(0);
  const SharedGrid grid = load_map_terrain(*short_source, 0);
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(CountingProvider::calls, 1);
  EXPECT_EQ(load_map_terrain(*short_source, 0), grid);  // the same shared grid
  EXPECT_EQ(CountingProvider::calls, 1);
}

TEST(TerrainCache, Bit20IsClearedOnlyForMaps11To17) {
  CountingProvider::reset(65'539, 0x21);
  auto cache = TerrainCache::from_provider(CountingProvider::serve);
  const SharedGrid castle = load_map_terrain(*cache, 11);
  const SharedGrid other = load_map_terrain(*cache, 18);
  ASSERT_TRUE(castle && other);
  EXPECT_TRUE(std::all_of(castle->cells.begin(), castle->cells.end(), [](auto c) { return c == 0x01; }));
  EXPECT_TRUE(std::all_of(other->cells.begin(), other->cells.end(), [](auto c) { return c == 0x21; }));
  EXPECT_TRUE(castle->safe_zone({3, 3}));
  EXPECT_FALSE(other->walkable({3, 3}));
}

class TerrainFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = std::filesystem::temp_directory_path() /
            ("ovrid-terrain-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_ / "maps");
  }
  void TearDown() override { std::filesystem::remove_all(root_); }

  void write(const char* name, std::size_t size) {
    std::vector<char> bytes(size);
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i % 251);
    std::ofstream(root_ / "maps" / name, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(size));
  }

  std::filesystem::path root_;
};

TEST_F(TerrainFolder, FilesNeedAHeaderAndAWholeGrid) {
  write("Terrain1.att", 65'538);  // map 0
  write("Terrain2.att", 65'539);  // map 1
  write("Terrain3.att", 70'000);  // map 2: the tail is ignored
  auto cache = TerrainCache::from_folder(root_);
  EXPECT_EQ(load_map_terrain(*cache, 0), nullptr);
  const SharedGrid exact = load_map_terrain(*cache, 1);
  ASSERT_NE(exact, nullptr);
  EXPECT_EQ(exact->cells[0], 3);  // the three header bytes are skipped
  EXPECT_EQ(exact->cells[65'535], static_cast<std::uint8_t>(65'538 % 251));
  EXPECT_NE(load_map_terrain(*cache, 2), nullptr);
  EXPECT_EQ(load_map_terrain(*cache, 3), nullptr);  // no file at all
}

TEST(TerrainChange, RectanglesInEitherCornerOrder) {
  const auto base = world_model_test::uniform_grid(0x10);
  const std::array<AttributeRect, 1> rect{{{10, 20, 8, 18}}};
  const auto set = apply_attribute_change(*base, 0x04, false, rect);
  int changed = 0;
  for (int y = 0; y < 256; ++y) {
    for (int x = 0; x < 256; ++x) {
      const std::uint8_t cell = set->attribute(static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y));
      const bool inside = x >= 8 && x <= 10 && y >= 18 && y <= 20;
      EXPECT_EQ(cell, inside ? 0x14 : 0x10);
      changed += inside;
    }
  }
  EXPECT_EQ(changed, 9);
  const auto cleared = apply_attribute_change(*set, 0x14, true, rect);
  EXPECT_EQ(cleared->attribute(9, 19), 0x00);
  EXPECT_EQ(cleared->attribute(11, 19), 0x10);
  EXPECT_EQ(base->attribute(9, 19), 0x10);  // the source grid is never changed
}

TEST(TerrainChange, PatchReplacesTheCachedGridAndSkipsMapsWithoutOne) {
  CountingProvider::reset(65'539, 0);
  auto cache = TerrainCache::from_provider(CountingProvider::serve);
  const SharedGrid before = load_map_terrain(*cache, 0);
  const std::array<AttributeRect, 1> rect{{{1, 1, 1, 1}}};
  patch_map_terrain(*cache, 0, 0x08, false, rect);
  const SharedGrid after = load_map_terrain(*cache, 0);
  EXPECT_NE(after, before);
  EXPECT_EQ(after->attribute(1, 1), 0x08);
  EXPECT_EQ(before->attribute(1, 1), 0x00);  // holders of the old grid keep their picture

  patch_map_terrain(*cache, 5, 0x08, false, rect);  // map 5 has no terrain
  const auto remembered = cache->insert(5, nullptr);
  ASSERT_TRUE(remembered.has_value());  // only the remembered miss
  EXPECT_EQ(*remembered, nullptr);
  EXPECT_EQ(cache->insert(6, nullptr), std::nullopt);  // never asked: no entry

  cache->forget(0);
  EXPECT_EQ(load_map_terrain(*cache, 0)->attribute(1, 1), 0x00);  // loaded afresh, unchanged
}

}  // namespace
}  // namespace ovrid_client::terrain
