#pragma once
// The finder's work: the window of the current search, the per-cell arrays of the search and its
// open set, all reused from search to search.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "open_buckets.hpp"
#include "ovrid_client/region/path_search.hpp"
#include "search_window.hpp"

namespace ovrid_client::region {

// The direction of the step that entered a cell, or one of the marks below. A type of its own, so
// that the compiler knows its stores change no other array.
enum class Came : std::uint8_t { at_start = 8, never = 0xFF };

struct PathFinder::Work {

  search::SearchWindow window;
  std::vector<std::int16_t> narrow_cost;  // searches whose costs stay below 0x7FFF
  std::vector<std::uint32_t> wide_cost;
  std::vector<std::uint16_t> steps;
  std::vector<Came> came;
  std::vector<std::uint8_t> goal;
  search::OpenBuckets open;
  bool searched = false;  // the arrays belong to the window's last search

  void cover_square(const terrain::TerrainGrid& grid, Tile start);
  void cover_region(const Region& region, const terrain::TerrainGrid& grid, Tile start);

  // Marks the tiles of the box that satisfy the goal, lie in the start's region and are not the
  // start. False when there is none: no search can arrive.
  template <class IsGoal>
  bool mark_goals(search::Box box, IsGoal is_goal) {
    std::fill_n(goal.begin(), window.cells(), 0);
    const search::Box in = window.interior();
    bool any = false;
    for (int x = std::max(box.x0, in.x0); x <= std::min(box.x1, in.x1); ++x) {
      for (int y = std::max(box.y0, in.y0); y <= std::min(box.y1, in.y1); ++y) {
        const Tile tile{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y)};
        const search::Local cell = window.local(tile);
        if (cell == window.start() || !window.in_region(tile) || !is_goal(tile)) continue;
        goal[cell] = 1;
        any = true;
      }
    }
    return any;
  }

  // The cheapest marked goal, expanding only tiles fewer than `expand_below` steps away; with no
  // goal marked, floods all of them.
  StepResult search_goals(std::uint16_t expand_below);
  void flood(std::uint16_t expand_below);

  [[nodiscard]] StepList trace(search::Local goal_cell) const;
  [[nodiscard]] bool reached(search::Local cell) const { return searched && came[cell] != Came::never; }

 private:
  void fit_arrays();
  template <class Cost, std::int32_t fixed_stride>
  std::optional<search::Local> cheapest(std::vector<Cost>& cost, std::uint16_t expand_below);
  std::optional<search::Local> cheapest(std::uint16_t expand_below);
};

}  // namespace ovrid_client::region
