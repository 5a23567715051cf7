#pragma once
// A walk in progress: where the walker stands and how far it has come at any instant.

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "ovrid_client/region/direction.hpp"
#include "ovrid_client/region/tile_pos.hpp"

namespace ovrid_client::region {

using WalkClock = std::chrono::steady_clock;

// A straight step lasts the step time, a diagonal one 1.4 times as long (integer milliseconds).
[[nodiscard]] std::uint64_t step_duration_ms(Direction step, std::uint64_t step_ms);

struct StepInProgress {
  Tile entered;  // a walker counts as standing on the tile it is stepping onto
  Direction step = 0;
  std::chrono::nanoseconds since_step_began{0};
  friend bool operator==(const StepInProgress&, const StepInProgress&) = default;
};

struct WalkPosition {
  float x = 0;
  float y = 0;
  friend bool operator==(const WalkPosition&, const WalkPosition&) = default;
};

struct WalkPath {
  std::vector<Direction> steps;  // only the low three bits are read
  WalkClock::time_point start;
  std::uint64_t step_ms = 0;
  Tile start_tile;

  [[nodiscard]] std::chrono::milliseconds duration() const;
  [[nodiscard]] std::optional<StepInProgress> step_at(WalkClock::time_point now) const;
  [[nodiscard]] Tile tile_at(WalkClock::time_point now) const;
  [[nodiscard]] WalkPosition position_at(WalkClock::time_point now) const;
  // Stops at the first step that would leave the grid.
  [[nodiscard]] Tile end_tile() const;
  [[nodiscard]] bool passes(Tile tile) const;

  friend bool operator==(const WalkPath&, const WalkPath&) = default;
};

// Applies the steps in order, skipping (not stopping at) any that would leave the grid.
[[nodiscard]] Tile apply_steps(Tile start, std::span<const Direction> steps);

}  // namespace ovrid_client::region
