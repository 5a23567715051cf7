#pragma once
// The tile pictures: every tile of a map is an 8 × 8 picture of flat-coloured cells, a base colour
// with a few lines and marks over it. The rules live here once; the terrain texture, the world's
// tile painter and the select backdrop all draw from the pictures they give.

#include <array>
#include <cstdint>
#include <span>

#include "paint/colour.hpp"
#include "terrain/map_class.hpp"

namespace ovrid_gui::terrain {

inline constexpr int TILE_CELLS = 8;

// Columns column .. column + width − 1 and rows row .. row + height − 1 of one picture.
struct CellRect {
  std::uint8_t column = 0, row = 0, width = 1, height = 1;
  paint::Colour colour;
  friend constexpr bool operator==(const CellRect&, const CellRect&) = default;
};

class TilePicture {
 public:
  static constexpr std::size_t MAX_MARKS = 6;

  explicit constexpr TilePicture(paint::Colour base) : base_(base) {}

  [[nodiscard]] constexpr paint::Colour base() const { return base_; }
  // The lines and marks in painting order: a later one covers an earlier one where they meet.
  [[nodiscard]] std::span<const CellRect> marks() const { return {marks_.data(), count_}; }
  // The colour the picture gives one cell.
  [[nodiscard]] paint::Colour cell(int column, int row) const;

  void add(std::uint8_t column, std::uint8_t row, std::uint8_t width, std::uint8_t height, paint::Colour colour);
  // Every colour through `tint`.
  template <class Tint>
  [[nodiscard]] TilePicture tinted(Tint tint) const {
    TilePicture out(tint(base_));
    for (const CellRect& m : marks()) out.add(m.column, m.row, m.width, m.height, tint(m.colour));
    return out;
  }

 private:
  paint::Colour base_;
  std::array<CellRect, MAX_MARKS> marks_{};
  std::size_t count_ = 0;
};

// The move gate's picture, whatever the map.
[[nodiscard]] TilePicture gate_picture(std::uint32_t hash);

// The picture of a tile that is not a gate tile, by its map's class and attribute byte. A tile
// outside the map takes the picture of attribute 8 (OUTSIDE_ATTRIBUTE) with its own coordinates.
[[nodiscard]] TilePicture tile_picture(MapClass map_class, std::int32_t x, std::int32_t y, std::uint8_t attribute);
inline constexpr std::uint8_t OUTSIDE_ATTRIBUTE = 8;

}  // namespace ovrid_gui::terrain
