#pragma once
// The move gates: rectangles of a map that carry the walker to another map.

#include <array>
#include <cstdint>
#include <optional>

namespace ovrid_client::data {

struct Gate {
  std::uint8_t x0 = 0;
  std::uint8_t y0 = 0;
  std::uint8_t x1 = 0;
  std::uint8_t y1 = 0;
  std::uint8_t number = 0;
  std::uint8_t map = 0;
  std::uint8_t target_map = 0;

  // The first gate in table order on that map whose rectangle holds the tile.
  [[nodiscard]] static const Gate* at(std::uint8_t map, std::uint8_t x, std::uint8_t y);
  [[nodiscard]] static bool contains(const Gate& gate, std::uint8_t x, std::uint8_t y) {
    return x >= gate.x0 && x <= gate.x1 && y >= gate.y0 && y <= gate.y1;
  }

  friend constexpr bool operator==(const Gate&, const Gate&) = default;
};

extern const std::array<Gate, 39> GATES;

}  // namespace ovrid_client::data
