#pragma once
// The eight step directions, the heading byte of area skills and the directions between tiles.

#include <array>
#include <cstdint>
#include <optional>

#include "ovrid_client/region/tile_pos.hpp"

namespace ovrid_client::region {

// Only the low three bits of a direction byte name the direction.
using Direction = std::uint8_t;

struct StepOffset {
  std::int8_t dx;
  std::int8_t dy;
};

// Odd directions are straight steps, even ones diagonal.
inline constexpr std::array<StepOffset, 8> DIRECTION_STEPS{{
    {-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0},
}};

[[nodiscard]] constexpr StepOffset step_offset(Direction d) { return DIRECTION_STEPS[d & 7]; }
[[nodiscard]] constexpr bool is_straight(Direction d) { return (d & 1) != 0; }

// The tile one step away, or none when the step would leave the grid (steps never wrap).
[[nodiscard]] constexpr std::optional<Tile> step_from(Tile from, Direction d) {
  const StepOffset off = step_offset(d);
  const int x = from.x + off.dx;
  const int y = from.y + off.dy;
  if (x < 0 || x >= grid_side || y < 0 || y >= grid_side) return std::nullopt;
  return Tile{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y)};
}

// A full turn in 256 parts, 0 toward smaller y, growing clockwise.
using Heading = std::uint8_t;

[[nodiscard]] std::optional<Direction> direction_between(TilePos from, TilePos to);
[[nodiscard]] std::optional<Heading> heading_between(TilePos from, TilePos to);
[[nodiscard]] std::optional<Heading> heading_of_vector(float dx, float dy);

}  // namespace ovrid_client::region
