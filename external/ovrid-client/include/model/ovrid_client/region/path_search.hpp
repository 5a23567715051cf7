#pragma once
// Uniform-cost grid search (8-connected, straight 10, diagonal 14) inside the square region
// around the start, in its goal variants, on work arrays reused from search to search.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <tuple>
#include <vector>

#include "ovrid_client/data/gate.hpp"
#include "ovrid_client/region/direction.hpp"
#include "ovrid_client/region/region.hpp"

namespace ovrid_client::region {

// Directions, first step first.
using StepList = std::vector<Direction>;
// None: no path. An empty list: the start already satisfies the goal.
using StepResult = std::optional<StepList>;

// A path has at most this many steps: tiles this far from the start are not expanded.
inline constexpr std::uint16_t max_path_steps = 120;

struct Offset {
  std::uint8_t dx = 0;  // |dx|
  std::uint8_t dy = 0;  // |dy|
};

struct ApproachGoal {
  std::span<const Offset> offsets;
  Tile target;
  std::span<const Tile> avoid;  // end points to keep off, e.g. where other players stand
};

// Which neighbours an approach may enter besides the region's own rule.
class Passability {
 public:
  [[nodiscard]] static Passability any() { return Passability{}; }
  // Tiles in no move gate of the map, or in the given gate.
  [[nodiscard]] static Passability outside_gates(std::uint8_t map, const data::Gate* except = nullptr);

  [[nodiscard]] bool allows(Tile tile) const {
    for (std::size_t i = 0; i < gate_count_; ++i) {
      if (data::Gate::contains(*gates_[i], tile.x, tile.y)) return false;
    }
    return true;
  }
  // Only gates that touch the square around the start matter to one search.
  [[nodiscard]] Passability narrowed_to(Tile centre, std::uint8_t radius) const;

 private:
  std::array<const data::Gate*, std::tuple_size_v<decltype(data::GATES)>> gates_{};
  std::size_t gate_count_ = 0;
};

// The step count of every tile reached, 0xFFFF where none.
struct StepCounts {
  static constexpr std::uint16_t unreached = 0xFFFF;
  std::vector<std::uint16_t> counts = std::vector<std::uint16_t>(grid_cells, unreached);

  [[nodiscard]] bool reached(std::uint8_t x, std::uint8_t y) const { return counts[cell_index(x, y)] != unreached; }
  [[nodiscard]] std::uint16_t at(std::uint8_t x, std::uint8_t y) const { return counts[cell_index(x, y)]; }
};

// The work arrays of the searches (about 1 MiB), reused from search to search; a search allocates
// only the step list it returns. One finder serves one search at a time: by default each thread
// uses its own.
class PathFinder {
 public:
  struct Work;

  PathFinder();
  ~PathFinder();
  PathFinder(const PathFinder&) = delete;
  PathFinder& operator=(const PathFinder&) = delete;

  [[nodiscard]] static PathFinder& for_this_thread();
  [[nodiscard]] Work& work() { return *work_; }
  [[nodiscard]] const Work& work() const { return *work_; }

 private:
  std::unique_ptr<Work> work_;
};

// A step list ending at a tile 1 to r tiles from the target (r = 0 never arrives).
[[nodiscard]] StepResult path_to_tile(const terrain::TerrainGrid& grid, Tile start, Tile target, std::uint8_t r,
                                      PathFinder& finder = PathFinder::for_this_thread());
// A walk to a tile outside safe zones from which the monster is within the circle of `range`.
[[nodiscard]] StepResult path_for_hunt(const terrain::TerrainGrid& grid, Tile start, Tile monster,
                                       std::uint8_t range, PathFinder& finder = PathFinder::for_this_thread());
// Into the move gate under the clicked tile, or next to the tile when no gate covers it.
[[nodiscard]] StepResult path_to_gate(const terrain::TerrainGrid& grid, std::uint8_t map, Tile start, Tile target,
                                      std::span<const Tile> avoid, PathFinder& finder = PathFinder::for_this_thread());
// The goal's offsets are ignored: the target itself, then an edge neighbour, then a diagonal one.
[[nodiscard]] StepResult approach_path(const terrain::TerrainGrid& grid, const Region& region, Tile start,
                                       const ApproachGoal& goal, const Passability& pass,
                                       PathFinder& finder = PathFinder::for_this_thread());
[[nodiscard]] StepResult approach_search(const Region& region, const terrain::TerrainGrid& grid, Tile start,
                                         const ApproachGoal& goal, const Passability& pass,
                                         PathFinder& finder = PathFinder::for_this_thread());
// Floods without a goal, expanding only tiles fewer than `limit` steps away.
[[nodiscard]] StepCounts step_counts(const Region& region, const terrain::TerrainGrid& grid, Tile start,
                                     std::uint16_t limit, PathFinder& finder = PathFinder::for_this_thread());
// The steps from the finder's last search start to a tile that search reached.
[[nodiscard]] StepList trace_path(const PathFinder& finder, Tile goal);

}  // namespace ovrid_client::region
