/*
 * Turns a start tile, a start time and a list of steps into where a walker is at a given moment.
 * step_at walks the list, using up elapsed time step by step, and both tile_at and position_at
 * build on its answer. When it has none, they fall back to the start or end tile.
 */
#include "ovrid_client/region/walk_path.hpp"

#include <limits>

namespace ovrid_client::region {

namespace {

constexpr std::uint64_t ns_per_ms = 1'000'000;

// Unsigned addition wraps, so a sum smaller than an operand reveals the overflow.
std::uint64_t saturating_add(std::uint64_t a, std::uint64_t b) {
  const std::uint64_t sum = a + b;
  return sum < a ? std::numeric_limits<std::uint64_t>::max() : sum;
}

}  // namespace

std::uint64_t step_duration_ms(Direction step, std::uint64_t step_ms) {
  if (is_straight(step)) return step_ms;
  // step_ms × 14 / 10 without overflowing on the way.
  const std::uint64_t tens = step_ms / 10;
  // Splitting off the last digit keeps the rounding exact: 25 ms gives 2 * 14 + 5 * 14 / 10 = 35
  // ms.
  if (tens > std::numeric_limits<std::uint64_t>::max() / 14) return std::numeric_limits<std::uint64_t>::max();
  return tens * 14 + step_ms % 10 * 14 / 10;
}

std::chrono::milliseconds WalkPath::duration() const {
  std::uint64_t total = 0;
  for (Direction step : steps) total = saturating_add(total, step_duration_ms(step, step_ms));
  // The total is unsigned but the result's count is signed, so it is capped before the cast.
  constexpr auto longest = static_cast<std::uint64_t>(std::numeric_limits<std::chrono::milliseconds::rep>::max());
  return std::chrono::milliseconds{static_cast<std::chrono::milliseconds::rep>(std::min(total, longest))};
}

std::optional<StepInProgress> WalkPath::step_at(WalkClock::time_point now) const {
  if (now < start) return std::nullopt;
  // Whole milliseconds compare exactly against the elapsed nanoseconds, with no overflow for
  // any step time.
  auto elapsed = static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now - start).count());
  Tile at = start_tile;
  for (Direction step : steps) {
    const std::optional<Tile> entered = step_from(at, step);
    if (!entered) return std::nullopt;
    const std::uint64_t length_ms = step_duration_ms(step, step_ms);
    // At exactly its full length a step is over and the next begins. With 100 ms steps, a diagonal
    // then a straight, 150 ms uses up 140 and lies 10 ms into the second. A step of zero length is
    // never returned.
    if (elapsed / ns_per_ms < length_ms) {
      return StepInProgress{*entered, step, std::chrono::nanoseconds{static_cast<std::int64_t>(elapsed)}};
    }
    elapsed -= length_ms * ns_per_ms;
    at = *entered;
  }
  return std::nullopt;
}

Tile WalkPath::tile_at(WalkClock::time_point now) const {
  if (const auto in_progress = step_at(now)) return in_progress->entered;
  // A step in progress already counts as its entered tile. step_at is empty both before and after
  // the walk, so the start time decides between the two ends.
  return now < start ? start_tile : end_tile();
}

WalkPosition WalkPath::position_at(WalkClock::time_point now) const {
  if (const auto in_progress = step_at(now)) {
    const StepOffset off = step_offset(in_progress->step);
    const float to_x = in_progress->entered.x;
    const float to_y = in_progress->entered.y;
    const float from_x = to_x - static_cast<float>(off.dx);
    const float from_y = to_y - static_cast<float>(off.dy);
    const float seconds = std::chrono::duration<float>(in_progress->since_step_began).count();
    const float length = static_cast<float>(step_duration_ms(in_progress->step, step_ms)) / 1000.0F;
    // Never a division by zero, because step_at returns only steps lasting at least 1 ms.
    const float fraction = seconds / length;
    return {from_x + fraction * (to_x - from_x), from_y + fraction * (to_y - from_y)};
  }
  const Tile tile = tile_at(now);
  return {static_cast<float>(tile.x), static_cast<float>(tile.y)};
}

Tile WalkPath::end_tile() const {
  Tile at = start_tile;
  for (Direction step : steps) {
    const std::optional<Tile> next = step_from(at, step);
    // Stops at the first step that step_from refuses, just as step_at and passes do; apply_steps
    // skips such a step and carries on with the rest.
    if (!next) break;
    at = *next;
  }
  return at;
}

bool WalkPath::passes(Tile tile) const {
  Tile at = start_tile;
  if (at == tile) return true;
  for (Direction step : steps) {
    const std::optional<Tile> next = step_from(at, step);
    if (!next) return false;
    at = *next;
    if (at == tile) return true;
  }
  return false;
}

Tile apply_steps(Tile start, std::span<const Direction> steps) {
  Tile at = start;
  for (Direction step : steps) {
    if (const std::optional<Tile> next = step_from(at, step)) at = *next;
  }
  return at;
}

}  // namespace ovrid_client::region
