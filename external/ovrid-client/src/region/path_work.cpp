#include "path_work.hpp"

#include <bit>
#include <limits>
#include <utility>

namespace ovrid_client::region {

namespace {

using search::Local;

constexpr std::uint32_t straight_cost = 10;
constexpr std::uint32_t diagonal_cost = 14;

constexpr std::array<std::uint32_t, 8> step_cost{diagonal_cost, straight_cost, diagonal_cost, straight_cost,
                                                 diagonal_cost, straight_cost, diagonal_cost, straight_cost};

template <class Cost>
constexpr Cost unreached = std::numeric_limits<Cost>::max();

// Below this step limit no cost reaches the narrow arrays' unreached mark.
constexpr std::uint16_t narrow_step_limit = unreached<std::int16_t> / diagonal_cost - 1;

template <class T>
void grow(std::vector<T>& v, std::size_t size) {
  if (v.size() < size) v.resize(size);
}

}  // namespace

void PathFinder::Work::fit_arrays() {
  const Local cells = window.cells();
  grow(steps, cells);
  grow(came, cells);
  grow(goal, cells);
  searched = false;
}

void PathFinder::Work::cover_square(const terrain::TerrainGrid& grid, Tile start) {
  window.cover_square(grid, start);
  fit_arrays();
}

void PathFinder::Work::cover_region(const Region& region, const terrain::TerrainGrid& grid, Tile start) {
  window.cover_region(region, grid, start);
  fit_arrays();
}

namespace {

// Bit d set when the step in direction d reaches its neighbour more cheaply than known so far, or
// as cheaply while it keeps the direction in which the tile was entered (`came`, 8 for none). A
// closed neighbour never costs more than the tile being taken, so its cost alone refuses it.
template <class Cost>
[[gnu::always_inline]] inline unsigned better_steps(const Cost* around, const std::array<std::int32_t, 8>& step,
                                                    std::uint32_t taken, unsigned came) {
  unsigned cheaper = 0;
  unsigned as_cheap = 0;
  for (unsigned d = 0; d < 8; ++d) {
    const std::uint32_t next = taken + ((d & 1) != 0 ? straight_cost : diagonal_cost);
    const auto known = static_cast<std::uint32_t>(around[step[d]]);
    cheaper |= static_cast<unsigned>(next < known) << d;
    as_cheap |= static_cast<unsigned>(next == known) << d;
  }
  return (cheaper | (as_cheap & 1U << came)) & 0xFFU;
}

// The same for narrow costs, the eight side by side in one vector. Narrow costs stay below
// 0x7FFF, their unreached mark, so they compare as signed values.
template <>
[[gnu::always_inline]] inline unsigned better_steps(const std::int16_t* around, const std::array<std::int32_t, 8>& step,
                                                    std::uint32_t taken, unsigned came) {
  typedef std::int16_t Lanes __attribute__((vector_size(16)));
  static constexpr std::array<Lanes, 9> keeps_going{{
      {-1, 0, 0, 0, 0, 0, 0, 0}, {0, -1, 0, 0, 0, 0, 0, 0}, {0, 0, -1, 0, 0, 0, 0, 0},
      {0, 0, 0, -1, 0, 0, 0, 0}, {0, 0, 0, 0, -1, 0, 0, 0}, {0, 0, 0, 0, 0, -1, 0, 0},
      {0, 0, 0, 0, 0, 0, -1, 0}, {0, 0, 0, 0, 0, 0, 0, -1}, {0, 0, 0, 0, 0, 0, 0, 0},  // the start
  }};
  const Lanes known = {around[step[0]], around[step[1]], around[step[2]], around[step[3]],
                       around[step[4]], around[step[5]], around[step[6]], around[step[7]]};
  constexpr Lanes step_cost = {14, 10, 14, 10, 14, 10, 14, 10};
  constexpr Lanes bit = {1, 2, 4, 8, 16, 32, 64, 128};
  const Lanes next = step_cost + static_cast<std::int16_t>(taken);
  Lanes better = ((next < known) | ((next == known) & keeps_going[came])) & bit;
  better |= __builtin_shufflevector(better, better, 4, 5, 6, 7, 0, 1, 2, 3);
  better |= __builtin_shufflevector(better, better, 2, 3, 0, 1, 6, 7, 4, 5);
  return static_cast<unsigned>(better[0] | better[1]);
}

}  // namespace

template <class Cost, std::int32_t fixed_stride>
std::optional<Local> PathFinder::Work::cheapest(std::vector<Cost>& cost, std::uint16_t expand_below) {
  const Local cells = window.cells();
  grow(cost, cells);
  std::fill_n(cost.begin(), cells, unreached<Cost>);
  std::fill_n(came.begin(), cells, Came::never);
  searched = true;

  const Local start = window.start();
  cost[start] = 0;
  steps[start] = 0;
  came[start] = Came::at_start;
  open.reset(cells);
  open.ring(0).push(start);

  // Locals, so that the loop keeps them in registers; with a fixed stride the steps are constants.
  const std::int32_t stride = fixed_stride != 0 ? fixed_stride : window.stride();
  std::array<std::int32_t, 8> step{};
  for (std::size_t d = 0; d < step.size(); ++d) step[d] = DIRECTION_STEPS[d].dx * stride + DIRECTION_STEPS[d].dy;
  const std::uint8_t* const open_from = window.open();
  const std::uint8_t* const goals = goal.data();
  Cost* const costs = cost.data();
  std::uint16_t* const step_counts = steps.data();
  Came* const came_from = came.data();
  const std::uint32_t summary_words = open.summary_words();

  std::uint32_t idle = 0;
  for (std::uint32_t taken = 0; idle < search::OpenBuckets::idle_costs_before_empty; taken += 2) {
    const search::OpenBuckets::Ring here = open.ring(taken);
    const std::array<search::OpenBuckets::Ring, 2> after{open.ring(taken + diagonal_cost),
                                                         open.ring(taken + straight_cost)};
    ++idle;
    for (std::uint32_t s = 0; s < summary_words; ++s) {
      for (std::uint64_t words = std::exchange(here.summary[s], 0); words != 0; words &= words - 1) {
        const std::uint32_t w = s * 64 + static_cast<std::uint32_t>(std::countr_zero(words));
        for (std::uint64_t bits = std::exchange(here.bits[w], 0); bits != 0; bits &= bits - 1) {
          idle = 0;
          const Local cell = w * 64 + static_cast<Local>(std::countr_zero(bits));
          // An entry left behind when the tile was reached more cheaply, and taken then.
          if (static_cast<std::uint32_t>(costs[cell]) != taken) continue;
          if (goals[cell] != 0) return cell;
          if (step_counts[cell] >= expand_below) continue;

          const auto next_steps = static_cast<std::uint16_t>(step_counts[cell] + 1);
          const unsigned better = better_steps(costs + cell, step, taken, static_cast<unsigned>(came_from[cell]));
          for (unsigned accepted = better & open_from[cell]; accepted != 0; accepted &= accepted - 1) {
            const auto d = static_cast<unsigned>(std::countr_zero(accepted));
            const Local next = cell + static_cast<Local>(step[d]);
            costs[next] = static_cast<Cost>(taken + step_cost[d]);
            step_counts[next] = next_steps;
            came_from[next] = static_cast<Came>(d);
            after[d & 1].push(next);
          }
        }
      }
    }
  }
  return std::nullopt;
}

std::optional<Local> PathFinder::Work::cheapest(std::uint16_t expand_below) {
  if (expand_below > narrow_step_limit) return cheapest<std::uint32_t, 0>(wide_cost, expand_below);
  if (window.is_square()) {
    return cheapest<std::int16_t, search::SearchWindow::square_stride>(narrow_cost, expand_below);
  }
  return cheapest<std::int16_t, 0>(narrow_cost, expand_below);
}

StepResult PathFinder::Work::search_goals(std::uint16_t expand_below) {
  const std::optional<Local> found = cheapest(expand_below);
  if (!found) return std::nullopt;
  return trace(*found);
}

void PathFinder::Work::flood(std::uint16_t expand_below) {
  std::fill_n(goal.begin(), window.cells(), 0);
  (void)cheapest(expand_below);
}

StepList PathFinder::Work::trace(Local goal_cell) const {
  StepList path;
  const std::array<std::int32_t, 8>& step = window.step();
  // Parents always cost less, so the chain ends at the start.
  for (Local at = goal_cell; came[at] < Came::at_start;) {
    const auto d = static_cast<Direction>(came[at]);
    path.push_back(d);
    at -= static_cast<Local>(step[d]);
  }
  std::reverse(path.begin(), path.end());
  return path;
}

}  // namespace ovrid_client::region
