#include "ovrid_client/region/path_search.hpp"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <limits>

namespace ovrid_client::region {

namespace {

constexpr std::uint32_t straight_cost = 10;
constexpr std::uint32_t diagonal_cost = 14;
constexpr std::uint32_t unreached_cost = std::numeric_limits<std::uint32_t>::max();

constexpr std::array<Offset, 1> on_target{{{0, 0}}};
constexpr std::array<Offset, 2> beside_target{{{0, 1}, {1, 0}}};
constexpr std::array<Offset, 1> corner_of_target{{{1, 1}}};

// Cell index change of one step in each direction; the region keeps every step on the grid.
constexpr std::array<int, 8> cell_step = [] {
  std::array<int, 8> steps{};
  for (std::size_t d = 0; d < 8; ++d) steps[d] = DIRECTION_STEPS[d].dy * grid_side + DIRECTION_STEPS[d].dx;
  return steps;
}();

unsigned open_directions_outside(const Region& region, const terrain::TerrainGrid& grid, Tile from) {
  unsigned open = 0;
  for (Direction d = 0; d < 8; ++d) {
    if (region.step(grid, from, d)) open |= 1U << d;
  }
  return open;
}

// Steps inside a given region.
struct RegionSteps {
  const Region& region;
  const terrain::TerrainGrid& grid;

  [[nodiscard]] unsigned open_from(Tile from) const {
    // Only the start may lie outside the region (a walker on a blocked tile).
    return region.contains(from) ? region.open_directions(from.cell()) : open_directions_outside(region, grid, from);
  }
  // A region of the caller's may reach any gate.
  [[nodiscard]] const Passability& near(const Passability& pass) const { return pass; }
};

// Steps inside the square region around the start, without building it: the tiles a search
// reaches from the start through these steps are exactly the tiles of that region.
struct SquareSteps {
  const terrain::TerrainGrid& grid;
  Tile start;
  int x0, y0, x1, y1;

  SquareSteps(const terrain::TerrainGrid& g, Tile from)
      : grid{g},
        start{from},
        x0{std::max(0, from.x - search_radius)},
        y0{std::max(0, from.y - search_radius)},
        x1{std::min(grid_side - 1, from.x + search_radius)},
        y1{std::min(grid_side - 1, from.y + search_radius)} {}

  [[nodiscard]] bool walkable(int x, int y) const {
    return terrain::is_walkable(grid.cells[static_cast<std::size_t>(y * grid_side + x)]);
  }

  [[nodiscard]] unsigned open_from(Tile from) const {
    if (from.x <= x0 || from.x >= x1 || from.y <= y0 || from.y >= y1) return open_at_edge(from);
    // Inside the square every neighbour is on the grid: read the eight of them without branching.
    const std::size_t cell = from.cell();
    unsigned walkable_around = 0;
    for (Direction d = 0; d < 8; ++d) {
      const auto neighbour = static_cast<std::size_t>(static_cast<int>(cell) + cell_step[d]);
      walkable_around |= static_cast<unsigned>(terrain::is_walkable(grid.cells[neighbour])) << d;
    }
    // A diagonal d needs its corners d - 1 and d + 1 unless the walker stands on a blocked tile.
    const unsigned corners = (walkable_around >> 1 | walkable_around << 7) & (walkable_around << 1 | walkable_around >> 7);
    const unsigned diagonals = terrain::is_walkable(grid.cells[cell]) ? corners & 0x55U : 0x55U;
    return walkable_around & (0xAAU | diagonals) & 0xFFU;
  }

  // Only gates that touch the square matter.
  [[nodiscard]] Passability near(const Passability& pass) const { return pass.narrowed_to(start, search_radius); }

  [[nodiscard]] unsigned open_at_edge(Tile from) const {
    const bool on_walkable = walkable(from.x, from.y);
    unsigned open = 0;
    for (Direction d = 0; d < 8; ++d) {
      const int x = from.x + DIRECTION_STEPS[d].dx;
      const int y = from.y + DIRECTION_STEPS[d].dy;
      if (x < x0 || x > x1 || y < y0 || y > y1 || !walkable(x, y)) continue;
      if (!is_straight(d) && on_walkable && !(walkable(x, from.y) && walkable(from.x, y))) continue;
      open |= 1U << d;
    }
    return open;
  }
};

// The open set. It pops by cost, then x, then y, as a min-heap of (cost, x, y) would, but in
// buckets: every step costs 10 or 14, so the costs waiting are never more than 14 above the one
// being taken, and all entries of a cost are present before the first of them is taken. A bucket
// is sorted by (x, y) once, when its turn comes.
class OpenSet {
 public:
  OpenSet() {
    for (auto& bucket : buckets_) bucket.reserve(grid_cells / buckets_.size());
  }

  void reset() {
    for (auto& bucket : buckets_) bucket.clear();
    size_ = 0;
    cost_ = 0;
    next_ = 0;
    sorted_ = false;
  }
  [[nodiscard]] bool empty() const { return size_ == 0; }

  // Besides the start's 0, only costs 10 or 14 above the one being taken arrive here.
  void push(std::uint32_t cost, Tile tile) {
    bucket_of(cost).push_back(static_cast<std::uint16_t>(tile.x << 8 | tile.y));
    ++size_;
  }

  // Call only when not empty.
  Tile pop() {
    while (true) {
      std::vector<std::uint16_t>& bucket = bucket_of(cost_);
      if (!sorted_) {
        std::sort(bucket.begin(), bucket.end());
        sorted_ = true;
        next_ = 0;
      }
      if (next_ < bucket.size()) {
        const std::uint16_t xy = bucket[next_++];
        --size_;
        return {static_cast<std::uint8_t>(xy >> 8), static_cast<std::uint8_t>(xy & 0xFF)};
      }
      bucket.clear();
      cost_ += 2;  // costs are even
      sorted_ = false;
    }
  }

 private:
  std::vector<std::uint16_t>& bucket_of(std::uint32_t cost) { return buckets_[cost / 2 % buckets_.size()]; }

  std::array<std::vector<std::uint16_t>, 8> buckets_;  // 8 even costs span the 14 of a diagonal
  std::size_t size_ = 0;
  std::uint32_t cost_ = 0;
  std::size_t next_ = 0;
  bool sorted_ = false;
};

int chebyshev(Tile a, Tile b) { return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y)); }

bool is_avoided(std::span<const Tile> avoid, Tile tile) {
  return std::find(avoid.begin(), avoid.end(), tile) != avoid.end();
}

bool matches_offset(std::span<const Offset> offsets, Tile target, Tile tile) {
  const int dx = std::abs(tile.x - target.x);
  const int dy = std::abs(tile.y - target.y);
  return std::any_of(offsets.begin(), offsets.end(), [&](Offset o) { return o.dx == dx && o.dy == dy; });
}

}  // namespace

Passability Passability::outside_gates(std::uint8_t map, const data::Gate* except) {
  Passability pass;
  for (const data::Gate& gate : data::GATES) {
    if (gate.map == map && !(except != nullptr && gate == *except)) pass.gates_[pass.gate_count_++] = &gate;
  }
  return pass;
}

Passability Passability::narrowed_to(Tile centre, std::uint8_t radius) const {
  Passability narrow;
  const int low_x = centre.x - radius;
  const int high_x = centre.x + radius;
  const int low_y = centre.y - radius;
  const int high_y = centre.y + radius;
  for (std::size_t i = 0; i < gate_count_; ++i) {
    const data::Gate& gate = *gates_[i];
    if (gate.x1 >= low_x && gate.x0 <= high_x && gate.y1 >= low_y && gate.y0 <= high_y) {
      narrow.gates_[narrow.gate_count_++] = &gate;
    }
  }
  return narrow;
}

struct PathFinder::Work {
  struct Cell {
    std::uint32_t generation = 0;  // the other fields count only when this is the current search
    std::uint32_t cost = 0;
    std::uint16_t steps = 0;
    CellIndex parent = 0;
    Direction direction = 0;  // of the step that entered the tile
    bool has_parent = false;
    bool closed = false;
  };

  std::vector<Cell> cells = std::vector<Cell>(grid_cells);
  OpenSet open;
  std::uint32_t generation = 0;

  Cell& touch(Tile tile) {
    Cell& cell = cells[tile.cell()];
    if (cell.generation != generation) cell = Cell{generation, unreached_cost, 0, 0, 0, false, false};
    return cell;
  }

  void begin(Tile start) {
    if (++generation == 0) {
      // After four billion searches the stamps wrap: forget them all once.
      std::fill(cells.begin(), cells.end(), Cell{});
      generation = 1;
    }
    open.reset();
    touch(start).cost = 0;
    open.push(0, start);
  }

  StepList trace(Tile goal) const {
    StepList steps;
    CellIndex at = goal.cell();
    // Parents always have a smaller cost, so the chain ends at the start.
    while (cells[at].generation == generation && cells[at].has_parent) {
      steps.push_back(cells[at].direction);
      at = cells[at].parent;
    }
    std::reverse(steps.begin(), steps.end());
    return steps;
  }

  template <class Steps, class IsGoal, class MayEnter>
  StepResult search(const Steps& steps, Tile start, std::uint16_t expand_below, IsGoal is_goal, MayEnter may_enter) {
    begin(start);
    while (!open.empty()) {
      const Tile tile = open.pop();
      Cell& cell = cells[tile.cell()];
      if (cell.closed) continue;
      cell.closed = true;
      if (tile != start && is_goal(tile)) return trace(tile);
      if (cell.steps >= expand_below) continue;
      for (unsigned ways = steps.open_from(tile); ways != 0; ways &= ways - 1) {
        const auto d = static_cast<Direction>(std::countr_zero(ways));
        const auto next_cell = static_cast<CellIndex>(tile.cell() + cell_step[d]);
        const Tile next = Tile::of_cell(next_cell);
        Cell& neighbour = touch(next);
        if (neighbour.closed || !may_enter(next)) continue;
        const std::uint32_t cost = cell.cost + (is_straight(d) ? straight_cost : diagonal_cost);
        // On equal cost the route that keeps its direction wins.
        const bool keeps_going = cost == neighbour.cost && cell.has_parent && cell.direction == d;
        if (cost < neighbour.cost || keeps_going) {
          neighbour.cost = cost;
          neighbour.steps = static_cast<std::uint16_t>(cell.steps + 1);
          neighbour.parent = tile.cell();
          neighbour.direction = d;
          neighbour.has_parent = true;
          open.push(cost, next);
        }
      }
    }
    return std::nullopt;
  }
};

namespace {

constexpr auto anywhere = [](Tile) { return true; };

template <class Steps>
StepResult approach_one(PathFinder::Work& work, const Steps& steps, Tile start, const ApproachGoal& goal,
                        const Passability& pass) {
  const auto arrived = [&](Tile t) {
    return matches_offset(goal.offsets, goal.target, t) && !is_avoided(goal.avoid, t);
  };
  if (arrived(start)) return StepList{};
  const auto& near = steps.near(pass);
  return work.search(steps, start, max_path_steps, arrived, [&](Tile t) { return near.allows(t); });
}

// The target itself, then a tile sharing an edge with it, then a diagonal neighbour.
template <class Steps>
StepResult approach_offsets(PathFinder::Work& work, const Steps& steps, Tile start, const ApproachGoal& goal,
                            const Passability& pass) {
  for (std::span<const Offset> offsets : {std::span<const Offset>{on_target}, std::span<const Offset>{beside_target},
                                          std::span<const Offset>{corner_of_target}}) {
    ApproachGoal attempt = goal;
    attempt.offsets = offsets;
    if (StepResult path = approach_one(work, steps, start, attempt, pass)) return path;
  }
  return std::nullopt;
}

}  // namespace

PathFinder::PathFinder() : work_{std::make_unique<Work>()} {}
PathFinder::~PathFinder() = default;

PathFinder& PathFinder::for_this_thread() {
  thread_local PathFinder finder;
  return finder;
}

StepList trace_path(const PathFinder& finder, Tile goal) { return finder.work().trace(goal); }

StepResult path_to_tile(const terrain::TerrainGrid& grid, Tile start, Tile target, std::uint8_t r,
                        PathFinder& finder) {
  const auto near_enough = [&](Tile t) {
    const int distance = chebyshev(t, target);
    return distance >= 1 && distance <= r;
  };
  if (near_enough(start)) return StepList{};
  return finder.work().search(SquareSteps{grid, start}, start, max_path_steps, near_enough, anywhere);
}

StepResult path_for_hunt(const terrain::TerrainGrid& grid, Tile start, Tile monster, std::uint8_t range,
                         PathFinder& finder) {
  // No attack is made from a safe zone.
  const auto in_reach = [&](Tile t) {
    return t != monster && within_circle(TilePos{0, monster}, TilePos{0, t}, range) && !grid.safe_zone(t);
  };
  if (in_reach(start)) return StepList{};
  return finder.work().search(SquareSteps{grid, start}, start, max_path_steps, in_reach, anywhere);
}

StepResult path_to_gate(const terrain::TerrainGrid& grid, std::uint8_t map, Tile start, Tile target,
                        std::span<const Tile> avoid, PathFinder& finder) {
  PathFinder::Work& work = finder.work();
  const SquareSteps square{grid, start};
  const data::Gate* gate = data::Gate::at(map, target.x, target.y);
  if (gate == nullptr) {
    const ApproachGoal goal{{}, target, avoid};
    if (StepResult path = approach_offsets(work, square, start, goal, Passability::outside_gates(map))) return path;
    return approach_offsets(work, square, start, goal, Passability::any());
  }
  const auto inside = [&](Tile t) { return data::Gate::contains(*gate, t.x, t.y) && !is_avoided(avoid, t); };
  if (inside(start)) return StepList{};
  // The walk never crosses another gate on its way.
  const Passability other_gates = square.near(Passability::outside_gates(map, gate));
  return work.search(square, start, max_path_steps, inside, [&](Tile t) { return other_gates.allows(t); });
}

StepResult approach_path(const terrain::TerrainGrid& grid, const Region& region, Tile start, const ApproachGoal& goal,
                         const Passability& pass, PathFinder& finder) {
  return approach_offsets(finder.work(), RegionSteps{region, grid}, start, goal, pass);
}

StepResult approach_search(const Region& region, const terrain::TerrainGrid& grid, Tile start,
                           const ApproachGoal& goal, const Passability& pass, PathFinder& finder) {
  return approach_one(finder.work(), RegionSteps{region, grid}, start, goal, pass);
}

StepCounts step_counts(const Region& region, const terrain::TerrainGrid& grid, Tile start, std::uint16_t limit,
                       PathFinder& finder) {
  PathFinder::Work& work = finder.work();
  // Without a goal the search floods everything within the limit.
  (void)work.search(RegionSteps{region, grid}, start, limit, [](Tile) { return false; }, anywhere);
  StepCounts result;
  for (std::size_t i = 0; i < work.cells.size(); ++i) {
    const PathFinder::Work::Cell& cell = work.cells[i];
    if (cell.generation == work.generation && cell.closed) result.counts[i] = cell.steps;
  }
  return result;
}

}  // namespace ovrid_client::region
