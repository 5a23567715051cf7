// The terrain texture's image (2048 × 2048 texels, every tile's picture) built into a buffer kept
// between builds, as the world view does once per terrain grid; and the minimap's 256 × 256 image.
// Aim: the terrain image in under 50 ms on one core.

#include <benchmark/benchmark.h>

#include <memory>

#include "minimap/minimap_texture.hpp"
#include "terrain/texture_image.hpp"

namespace {

namespace terrain = ovrid_gui::terrain;
using ovrid_client::terrain::TerrainGrid;

// Every attribute in diagonal bands, so every picture and the gate test are met.
std::unique_ptr<TerrainGrid> banded_grid() {
  auto grid = std::make_unique<TerrainGrid>();
  for (int x = 0; x < 256; ++x) {
    for (int y = 0; y < 256; ++y) grid->cells[static_cast<std::size_t>(x + 256 * y)] = static_cast<std::uint8_t>((x + 3 * y) / 2);
  }
  return grid;
}

void BuildTerrainImage(benchmark::State& state) {
  const auto map = static_cast<std::uint8_t>(state.range(0));
  const auto grid = banded_grid();
  ovrid_gui::paint::RgbaImage image;
  terrain::build_texture(map, *grid, image);  // the buffer is allocated once, as in the world view
  for (auto _ : state) {
    terrain::build_texture(map, *grid, image);
    benchmark::DoNotOptimize(image.texels.data());
    benchmark::ClobberMemory();
  }
}
// Map 0 has gates; 13 is a castle map, 9 the square.
BENCHMARK(BuildTerrainImage)->Arg(0)->Arg(13)->Arg(9)->Unit(benchmark::kMillisecond);

void BuildMinimapImage(benchmark::State& state) {
  const auto grid = banded_grid();
  for (auto _ : state) benchmark::DoNotOptimize(ovrid_gui::minimap::build_image(0, *grid));
}
BENCHMARK(BuildMinimapImage)->Unit(benchmark::kMillisecond);

}  // namespace
