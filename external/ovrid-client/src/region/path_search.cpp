/*
 * Finds walking paths on a terrain grid to a tile, a gate, an attack position or an offset from a
 * target. A path query first tests whether the start already qualifies and then answers an empty
 * step list; an absent result means that no path was found. Otherwise it covers the finder's work
 * area, restricts the window to a passability, marks the goal tiles inside a box and searches. The
 * queries on one finder share that work area, so what a search leaves there has to be read before
 * the next one.
 */
#include "ovrid_client/region/path_search.hpp"

#include <algorithm>
#include <cstdlib>

#include "path_work.hpp"

namespace ovrid_client::region {

namespace {

using search::Box;

constexpr std::array<Offset, 1> on_target{{{0, 0}}};
constexpr std::array<Offset, 2> beside_target{{{0, 1}, {1, 0}}};
constexpr std::array<Offset, 1> corner_of_target{{{1, 1}}};

// A diagonal step counts as one: from (0, 0) to (3, 5) the distance is 5.
int chebyshev(Tile a, Tile b) { return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y)); }

bool is_avoided(std::span<const Tile> avoid, Tile tile) {
  return std::find(avoid.begin(), avoid.end(), tile) != avoid.end();
}

// Compares absolute differences, so one offset stands for its mirror images: {1, 1} matches all
// four diagonal neighbours, {0, 1} the two along y.
bool matches_offset(std::span<const Offset> offsets, Tile target, Tile tile) {
  const int dx = std::abs(tile.x - target.x);
  const int dy = std::abs(tile.y - target.y);
  return std::any_of(offsets.begin(), offsets.end(), [&](Offset o) { return o.dx == dx && o.dy == dy; });
}

}  // namespace

// Keeps pointers into data::GATES, not copies. `except` is matched by value; when it is null,
// every gate of the map is listed.
Passability Passability::outside_gates(std::uint8_t map, const data::Gate* except) {
  Passability pass;
  for (const data::Gate& gate : data::GATES) {
    if (gate.map == map && !(except != nullptr && gate == *except)) pass.gates_[pass.gate_count_++] = &gate;
  }
  return pass;
}

// Keeps the gates that overlap the square around the centre, shared edges included. The bounds are
// ints so that they cannot wrap: centre.x 3 with radius 10 gives low_x -7.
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

namespace {

// Covers the search's window on first use, so an answer found without searching never pays for it.
template <class Cover>
class Area {
 public:
  Area(PathFinder::Work& work, Cover cover) : work_{work}, cover_{cover} {}

  // Several attempts can run over one covered window, as approach_offsets does with its three
  // offset sets.
  PathFinder::Work& covered() {
    if (!covered_) cover_(work_);
    covered_ = true;
    return work_;
  }

 private:
  PathFinder::Work& work_;
  Cover cover_;
  bool covered_ = false;
};

// The lambda holds a reference to the grid, so the Area must not outlive it.
auto square_around(PathFinder::Work& work, const terrain::TerrainGrid& grid, Tile start) {
  return Area{work, [&grid, start](PathFinder::Work& w) { w.cover_square(grid, start); }};
}

auto caller_region(PathFinder::Work& work, const Region& region, const terrain::TerrainGrid& grid, Tile start) {
  return Area{work, [&region, &grid, start](PathFinder::Work& w) { w.cover_region(region, grid, start); }};
}

// The search proper, after the already-there test: nothing to flood when no goal tile lies in the
// start's region.
template <class IsGoal>
StepResult search_in(PathFinder::Work& work, const Passability& pass, Box goals, IsGoal is_goal) {
  // Set anew for each search, since attempts over the same covered window can differ in their gate
  // rules.
  work.window.restrict_to(pass);
  if (!work.mark_goals(goals, is_goal)) return std::nullopt;
  return work.search_goals(max_path_steps);
}

template <class Cover>
StepResult approach_one(Area<Cover>& area, Tile start, const ApproachGoal& goal, const Passability& pass) {
  const auto arrived = [&](Tile t) {
    return matches_offset(goal.offsets, goal.target, t) && !is_avoided(goal.avoid, t);
  };
  if (arrived(start)) return StepList{};
  // The box only bounds where goals are looked for; `arrived` picks the tiles. Offsets {0, 1} and
  // {1, 0} reach 1 each way, a 3 by 3 box whose corners and centre fail the test.
  int reach_x = 0;
  int reach_y = 0;
  for (const Offset o : goal.offsets) {
    reach_x = std::max<int>(reach_x, o.dx);
    reach_y = std::max<int>(reach_y, o.dy);
  }
  const Box near_target{goal.target.x - reach_x, goal.target.y - reach_y, goal.target.x + reach_x,
                        goal.target.y + reach_y};
  return search_in(area.covered(), pass, near_target, arrived);
}

// The target itself, then a tile sharing an edge with it, then a diagonal neighbour.
template <class Cover>
StepResult approach_offsets(Area<Cover>& area, Tile start, const ApproachGoal& goal, const Passability& pass) {
  // The order is a preference, not a distance: a reachable tile sharing an edge wins even when a
  // diagonal one is nearer.
  for (std::span<const Offset> offsets : {std::span<const Offset>{on_target}, std::span<const Offset>{beside_target},
                                          std::span<const Offset>{corner_of_target}}) {
    ApproachGoal attempt = goal;
    // Replaces whatever offsets the goal carried, which is why path_to_gate can leave them empty.
    attempt.offsets = offsets;
    if (StepResult path = approach_one(area, start, attempt, pass)) return path;
  }
  return std::nullopt;
}

}  // namespace

PathFinder::PathFinder() : work_{std::make_unique<Work>()} {}
// Defined here, where Work is a complete type, as unique_ptr needs to destroy it.
PathFinder::~PathFinder() = default;

// Each thread gets its own finder, built on first use and kept until the thread ends, so searches
// on different threads share no work area.
PathFinder& PathFinder::for_this_thread() {
  thread_local PathFinder finder;
  return finder;
}

// Reads the state that the finder's last search or flood left. A goal outside the window or not
// reached gives an empty list.
StepList trace_path(const PathFinder& finder, Tile goal) {
  const PathFinder::Work& work = finder.work();
  if (!work.window.holds(goal) || !work.reached(work.window.local(goal))) return {};
  return work.trace(work.window.local(goal));
}

// The target itself never qualifies: with r 1 the goals are its eight neighbours, with r 0 there
// are none.
StepResult path_to_tile(const terrain::TerrainGrid& grid, Tile start, Tile target, std::uint8_t r,
                        PathFinder& finder) {
  const auto near_enough = [&](Tile t) {
    const int distance = chebyshev(t, target);
    return distance >= 1 && distance <= r;
  };
  if (near_enough(start)) return StepList{};
  auto area = square_around(finder.work(), grid, start);
  return search_in(area.covered(), Passability::any(), Box::around(target, r), near_enough);
}

StepResult path_for_hunt(const terrain::TerrainGrid& grid, Tile start, Tile monster, std::uint8_t range,
                         PathFinder& finder) {
  // No attack is made from a safe zone.
  const auto in_reach = [&](Tile t) {
    return t != monster && within_circle(TilePos{0, monster}, TilePos{0, t}, range) && !grid.safe_zone(t);
  };
  if (in_reach(start)) return StepList{};
  auto area = square_around(finder.work(), grid, start);
  return search_in(area.covered(), Passability::any(), Box::around(monster, range), in_reach);
}

StepResult path_to_gate(const terrain::TerrainGrid& grid, std::uint8_t map, Tile start, Tile target,
                        std::span<const Tile> avoid, PathFinder& finder) {
  auto area = square_around(finder.work(), grid, start);
  const data::Gate* gate = data::Gate::at(map, target.x, target.y);
  // Gates are allowed only after all three offset sets have failed without them, so a diagonal
  // tile reached outside the gates wins over the target reached through one.
  if (gate == nullptr) {
    const ApproachGoal goal{{}, target, avoid};
    if (StepResult path = approach_offsets(area, start, goal, Passability::outside_gates(map))) return path;
    return approach_offsets(area, start, goal, Passability::any());
  }
  // A target inside a gate stands for the whole gate: any of its tiles not in `avoid` will do.
  const auto inside = [&](Tile t) { return data::Gate::contains(*gate, t.x, t.y) && !is_avoided(avoid, t); };
  if (inside(start)) return StepList{};
  // The walk never crosses another gate on its way.
  return search_in(area.covered(), Passability::outside_gates(map, gate), Box{gate->x0, gate->y0, gate->x1, gate->y1},
                   inside);
}

StepResult approach_path(const terrain::TerrainGrid& grid, const Region& region, Tile start, const ApproachGoal& goal,
                         const Passability& pass, PathFinder& finder) {
  auto area = caller_region(finder.work(), region, grid, start);
  return approach_offsets(area, start, goal, pass);
}

// Makes one attempt with the caller's offsets, whereas approach_path puts its three sets in their
// place.
StepResult approach_search(const Region& region, const terrain::TerrainGrid& grid, Tile start,
                           const ApproachGoal& goal, const Passability& pass, PathFinder& finder) {
  auto area = caller_region(finder.work(), region, grid, start);
  return approach_one(area, start, goal, pass);
}

StepCounts step_counts(const Region& region, const terrain::TerrainGrid& grid, Tile start, std::uint16_t limit,
                       PathFinder& finder) {
  PathFinder::Work& work = finder.work();
  work.cover_region(region, grid, start);
  work.window.restrict_to(Passability::any());
  work.flood(limit);
  StepCounts result;
  const Box in = work.window.interior();
  // The bounds are inclusive, so the counters are ints: an 8-bit one would wrap from 255 to 0 and
  // never pass an edge at 255.
  for (int x = in.x0; x <= in.x1; ++x) {
    for (int y = in.y0; y <= in.y1; ++y) {
      const Tile tile{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y)};
      const search::Local cell = work.window.local(tile);
      // Tiles the flood did not reach keep the entry that StepCounts starts with.
      if (work.reached(cell)) result.counts[tile.cell()] = work.steps[cell];
    }
  }
  return result;
}

}  // namespace ovrid_client::region
