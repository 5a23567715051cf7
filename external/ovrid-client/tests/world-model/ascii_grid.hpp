#pragma once
// Terrain grids drawn as text for tests: '.' walkable, '#' blocked, 's' safe zone, 'g' a tile
// with only bit 0x20 set; a letter marks a walkable tile whose place the test asks for.

#include <cctype>
#include <initializer_list>
#include <map>
#include <memory>
#include <stdexcept>
#include <string_view>

#include "ovrid_client/region/tile_pos.hpp"
#include "ovrid_client/terrain/grid.hpp"

namespace world_model_test {

inline constexpr std::uint8_t blocked_attribute = 4;

struct AsciiGrid {
  std::shared_ptr<ovrid_client::terrain::TerrainGrid> grid = std::make_shared<ovrid_client::terrain::TerrainGrid>();
  std::map<char, ovrid_client::region::Tile> marks;

  [[nodiscard]] ovrid_client::region::Tile at(char mark) const { return marks.at(mark); }
};

// The drawing's top-left character lands on `origin`; every tile outside it gets `outside`.
inline AsciiGrid ascii_grid(std::initializer_list<std::string_view> rows,
                            ovrid_client::region::Tile origin = {100, 100},
                            std::uint8_t outside = blocked_attribute) {
  AsciiGrid out;
  out.grid->cells.fill(outside);
  int y = origin.y;
  for (std::string_view row : rows) {
    int x = origin.x;
    for (char c : row) {
      if (x > 255 || y > 255) throw std::out_of_range("drawing leaves the grid");
      const ovrid_client::region::Tile tile{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y)};
      std::uint8_t attribute = 0;
      switch (c) {
        case '.': break;
        case '#': attribute = blocked_attribute; break;
        case 's': attribute = 1; break;
        case 'g': attribute = 0x20; break;
        default:
          if (!std::isalpha(static_cast<unsigned char>(c))) throw std::invalid_argument("unknown grid character");
          out.marks[c] = tile;
      }
      out.grid->cells[tile.cell()] = attribute;
      ++x;
    }
    ++y;
  }
  return out;
}

// A grid of one attribute everywhere.
inline std::shared_ptr<ovrid_client::terrain::TerrainGrid> uniform_grid(std::uint8_t attribute) {
  auto grid = std::make_shared<ovrid_client::terrain::TerrainGrid>();
  grid->cells.fill(attribute);
  return grid;
}

}  // namespace world_model_test
