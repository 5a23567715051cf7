#pragma once
// The per-client terrain cache: grids loaded once per map from a provider or the "maps" folder,
// remembered misses, and the server's attribute changes.

#include <array>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <span>
#include <variant>

#include "ovrid_client/terrain/grid.hpp"

namespace ovrid_client::terrain {

// Serves terrain files by number; the bytes must stay valid for the whole run. An empty span
// means the file does not exist.
using TerrainProvider = std::span<const std::uint8_t> (*)(std::uint8_t file);

// Terrain file number of a map, or none for maps without terrain.
[[nodiscard]] std::optional<std::uint8_t> terrain_file_of_map(std::uint8_t map);

// Terrain files carry 3 header bytes before the grid; anything after the grid is ignored.
inline constexpr std::size_t terrain_header_size = 3;
inline constexpr std::size_t terrain_file_min_size = terrain_header_size + region::grid_cells;

// Safe to share between the session and the client handle: every operation holds the cache's
// lock for its own duration; the grids it hands out are used without it.
class TerrainCache {
 public:
  // Reads "maps/Terrain<N>.att" under the data folder.
  [[nodiscard]] static std::shared_ptr<TerrainCache> from_folder(std::filesystem::path data_path);
  [[nodiscard]] static std::shared_ptr<TerrainCache> from_provider(TerrainProvider provider);

  // An entry holding a null grid records that the map has none. Answers the replaced entry, or
  // none when the map had no entry.
  std::optional<SharedGrid> insert(std::uint8_t map, SharedGrid grid);
  // The next load asks the source again.
  void forget(std::uint8_t map);

  friend SharedGrid load_map_terrain(TerrainCache& cache, std::uint8_t map);
  friend void patch_map_terrain(TerrainCache& cache, std::uint8_t map, std::uint8_t mask, bool clear,
                                std::span<const AttributeRect> rects);

  using Source = std::variant<TerrainProvider, std::filesystem::path>;
  explicit TerrainCache(Source source) : source_{std::move(source)} {}

 private:
  [[nodiscard]] SharedGrid load_locked(std::uint8_t map);

  std::mutex mutex_;
  Source source_;
  std::array<std::optional<SharedGrid>, 256> entries_{};
};

// The map's grid, or null when it has none; loads and remembers on first use, quietly.
[[nodiscard]] SharedGrid load_map_terrain(TerrainCache& cache, std::uint8_t map);
// The event maps (11 to 17) change their ground between visits: on arriving there their grids
// are loaded afresh.
void forget_event_map_terrain(TerrainCache& cache, std::uint8_t map);

// Replaces the map's grid with a changed copy; a map without a grid stays as it is.
void patch_map_terrain(TerrainCache& cache, std::uint8_t map, std::uint8_t mask, bool clear,
                       std::span<const AttributeRect> rects);

}  // namespace ovrid_client::terrain
