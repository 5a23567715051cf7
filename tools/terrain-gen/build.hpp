#pragma once
// Turns a description into its map: the attribute grid (and the ground layer, for maps that have
// one), with every fault of the result that the places' rules find.

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "description.hpp"
#include "ovrid_client/data/gate.hpp"
#include "tiles.hpp"

namespace terrain_gen {

// The move gates of every map that uses the file.
struct GateRect {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  int number = 0;
};

using FileOfMap = std::optional<std::uint8_t> (*)(std::uint8_t map);

[[nodiscard]] std::vector<GateRect> gates_of_file(int file, std::span<const ovrid_client::data::Gate> gates,
                                                  FileOfMap file_of_map);

struct Authored {
  Tiles attributes{};
  std::optional<Tiles> ground;
  // Empty when every place keeps its rule.
  std::vector<std::string> faults;
};

// Paints in order, paves the gates, carves the connecting paths, paints the ground, then checks.
[[nodiscard]] Authored build_map(const Description& description, std::span<const GateRect> gates);

}  // namespace terrain_gen
