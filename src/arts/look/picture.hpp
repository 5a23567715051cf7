#pragma once
// Character-grid pictures: a list of rows, top to bottom, each byte one square cell. The six
// lower-case letters o, a, b, c, s and e are painted in their palette colour; every other byte
// ("." by convention, but also upper-case letters, digits, blanks and the bytes of multi-byte
// characters) is clear and still takes its column. Rows need not have equal lengths; a picture's
// size is taken from its first row and its row count.
//
// The rows are views: built-in pictures point into constant data, user pictures into the
// registry that owns them. A picture is identified by its row storage (see arts/look.hpp).

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "paint/colour.hpp"
#include "paint/painter.hpp"

namespace ovrid_gui::arts {

using paint::Colour;
using PictureRows = std::span<const std::string_view>;

inline constexpr std::string_view PIXEL_LETTERS = "oabcse";

// One colour per pixel letter, in the order o, a, b, c, s, e. By use, o is the outline, a, b and c
// body shades, s a highlight and e the eyes or another accent.
struct Palette {
  std::array<Colour, 6> colours;

  // Every byte of every colour, alpha included, times f plus 0.5, truncated and clamped.
  [[nodiscard]] Palette faded(float f) const;
  friend constexpr bool operator==(const Palette&, const Palette&) = default;
};

// The palette of six 0xAARRGGBB words, in letter order.
[[nodiscard]] constexpr Palette palette_of(std::uint32_t o, std::uint32_t a, std::uint32_t b, std::uint32_t c,
                                           std::uint32_t s, std::uint32_t e) {
  return {{paint::argb(o), paint::argb(a), paint::argb(b), paint::argb(c), paint::argb(s), paint::argb(e)}};
}

// The palette slot of a byte; -1 for a clear byte.
[[nodiscard]] constexpr int palette_slot(char letter) {
  switch (letter) {  // called for every cell of every figure of a frame
    case 'o': return 0;
    case 'a': return 1;
    case 'b': return 2;
    case 'c': return 3;
    case 's': return 4;
    case 'e': return 5;
    default: return -1;
  }
}

// A cell by its byte position in its row (counted before any mirroring) and its row.
struct Cell {
  std::uint32_t column = 0, row = 0;
  friend constexpr bool operator==(const Cell&, const Cell&) = default;
};

// (first row's length × s, row count × s); nothing for a picture without rows.
[[nodiscard]] paint::Size picture_size(PictureRows rows, float cell);

// The coloured cells as squares of `cell` points, row by row from the top and within a row in text
// order, with every edge on a whole physical pixel so neighbours share their edges; the cells of
// one colour side by side in a row are one filled rectangle. Mirrored pictures flip each row about
// its own length. Cells in `skipped` are left out.
void paint_picture(paint::Painter& painter, paint::Point top_left, PictureRows rows, const Palette& palette,
                   float cell, bool mirrored, std::span<const Cell> skipped);

void paint_picture_whole(paint::Painter& painter, paint::Point top_left, PictureRows rows, const Palette& palette,
                         float cell, bool mirrored);

}  // namespace ovrid_gui::arts
