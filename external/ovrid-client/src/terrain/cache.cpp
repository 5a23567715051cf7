/*
 * Holds one terrain grid per map number, read on first use from a data folder or a provider
 * function. A failed read is remembered as well, as a null grid. Patching stores a changed copy in
 * the entry, so holders of the earlier grid keep what they had. One mutex guards the entries, and
 * load_locked relies on its caller holding it.
 */
#include "ovrid_client/terrain/cache.hpp"

#include <cstring>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace ovrid_client::terrain {

namespace {

// Maps 11 to 17 share one file whose 0x20 bit does not block there.
constexpr bool clears_bit_20(std::uint8_t map) { return map >= 11 && map <= 17; }

// Input below the minimum size gives null; the header is skipped and bytes past the grid are
// ignored. The minimum must cover header and cells together, or the copy would read past the end.
std::shared_ptr<TerrainGrid> grid_from_file_bytes(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < terrain_file_min_size) return nullptr;
  auto grid = std::make_shared<TerrainGrid>();
  std::memcpy(grid->cells.data(), bytes.data() + terrain_header_size, grid->cells.size());
  return grid;
}

std::shared_ptr<TerrainGrid> read_from_provider(TerrainProvider provider, std::uint8_t file) {
  if (provider == nullptr) return nullptr;
  return grid_from_file_bytes(provider(file));
}

// Reads no more than a grid's worth, whatever the file's size.
std::shared_ptr<TerrainGrid> read_from_folder(const std::filesystem::path& maps, std::uint8_t file) {
  std::ifstream in(maps / ("Terrain" + std::to_string(file) + ".att"), std::ios::binary);
  if (!in) return nullptr;
  std::vector<std::uint8_t> bytes(terrain_file_min_size);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // A file that is too short counts as no terrain rather than a partly filled grid.
  if (static_cast<std::size_t>(in.gcount()) != bytes.size()) return nullptr;
  return grid_from_file_bytes(bytes);
}

}  // namespace

std::shared_ptr<TerrainCache> TerrainCache::from_folder(std::filesystem::path data_path) {
  return std::make_shared<TerrainCache>(Source{std::move(data_path) / "maps"});
}

std::shared_ptr<TerrainCache> TerrainCache::from_provider(TerrainProvider provider) {
  return std::make_shared<TerrainCache>(Source{provider});
}

// Returns what the entry held before: nullopt if the map was not loaded, a null grid if it was
// loaded without terrain.
std::optional<SharedGrid> TerrainCache::insert(std::uint8_t map, SharedGrid grid) {
  const std::lock_guard lock{mutex_};
  return std::exchange(entries_[map], std::move(grid));
}

void TerrainCache::forget(std::uint8_t map) {
  const std::lock_guard lock{mutex_};
  // An empty entry makes the next load read the source again, which also drops any patches.
  entries_[map].reset();
}

void forget_event_map_terrain(TerrainCache& cache, std::uint8_t map) {
  constexpr std::uint8_t first_event_map = 11;
  constexpr std::uint8_t last_event_map = 17;
  if (map >= first_event_map && map <= last_event_map) cache.forget(map);
}

SharedGrid TerrainCache::load_locked(std::uint8_t map) {
  std::optional<SharedGrid>& entry = entries_[map];
  // An entry holding a null grid also returns here, so a missing file is not looked for again
  // until the map is forgotten.
  if (entry) return *entry;
  std::shared_ptr<TerrainGrid> grid;
  if (const auto file = terrain_file_of_map(map)) {
    grid = std::visit(
        [&](const auto& source) {
          if constexpr (std::is_same_v<std::decay_t<decltype(source)>, TerrainProvider>) {
            return read_from_provider(source, *file);
          } else {
            return read_from_folder(source, *file);
          }
        },
        source_);
  }
  if (grid && clears_bit_20(map)) {
    // Done before the grid is shared; a cell of 0x25 becomes 0x05.
    for (std::uint8_t& cell : grid->cells) cell &= 0xDF;
  }
  entry = SharedGrid{std::move(grid)};
  return *entry;
}

SharedGrid load_map_terrain(TerrainCache& cache, std::uint8_t map) {
  const std::lock_guard lock{cache.mutex_};
  return cache.load_locked(map);
}

void patch_map_terrain(TerrainCache& cache, std::uint8_t map, std::uint8_t mask, bool clear,
                       std::span<const AttributeRect> rects) {
  // Held from load to store, so two patches of one map cannot overwrite each other's result.
  const std::lock_guard lock{cache.mutex_};
  const SharedGrid current = cache.load_locked(map);
  if (!current) return;
  cache.entries_[map] = apply_attribute_change(*current, mask, clear, rects);
}

}  // namespace ovrid_client::terrain
