/*
 * Keeps picture cells in sorted vectors, one as a set of positions and one as a map from position
 * to letter, and fills them from picture rows or cell lists. Lookups are binary searches, so each
 * insertion must go in at its sorted place.
 */
#include "mobs/blows/cells.hpp"

#include <algorithm>

namespace ovrid_gui::mobs::blows {

// Returns false for a cell already present and leaves the set as it was.
bool CellSet::insert(CellPos cell) {
  const auto at = std::ranges::lower_bound(cells_, cell);
  if (at != cells_.end() && *at == cell) return false;
  cells_.insert(at, cell);
  return true;
}

bool CellSet::contains(CellPos cell) const { return std::ranges::binary_search(cells_, cell); }

namespace {

// Row first, then column; storing and looking up must share this key or the binary search misses
// cells.
constexpr auto cell_order = [](const PictureCell& c) { return std::pair{c.row, c.column}; };

}  // namespace

void PictureCellMap::put(std::uint8_t column, std::uint8_t row, char letter) {
  const auto at = std::ranges::lower_bound(cells_, std::pair{row, column}, {}, cell_order);
  if (at != cells_.end() && at->row == row && at->column == column) {
    // A later letter replaces the earlier one at the same place.
    at->letter = letter;
  } else {
    cells_.insert(at, {column, row, letter});
  }
}

char PictureCellMap::letter_at(std::uint8_t column, std::uint8_t row) const {
  const auto at = std::ranges::lower_bound(cells_, std::pair{row, column}, {}, cell_order);
  return at != cells_.end() && at->row == row && at->column == column ? at->letter : 0;
}

void stamp_row_span(std::uint32_t row, std::uint32_t first_column, std::uint32_t last_column,
                    arts::PictureRows picture, CellSet& set) {
  if (row >= picture.size()) return;
  const std::string_view cells = picture[row];
  // The last column is inclusive, and a span that runs past the row's end is cut there.
  for (std::uint32_t x = first_column; x <= last_column && x < cells.size(); ++x) {
    // Characters without a palette slot are skipped, so only coloured cells enter the set.
    if (arts::palette_slot(cells[x]) >= 0) set.insert({static_cast<std::int32_t>(x), static_cast<std::int32_t>(row)});
  }
}

void stamp_rows(std::uint32_t first_row, std::uint32_t last_row, std::uint32_t first_column,
                std::uint32_t last_column, arts::PictureRows picture, CellSet& set) {
  for (std::uint32_t row = first_row; row <= last_row && row < picture.size(); ++row) {
    stamp_row_span(row, first_column, last_column, picture, set);
  }
}

void insert_picture_cells(std::span<const PictureCell> cells, PictureCellMap& map) {
  for (const PictureCell& c : cells) {
    // Letter 0 is what a lookup returns for an absent cell, so it is not stored.
    if (c.letter != 0) map.put(c.column, c.row, c.letter);
  }
}

}  // namespace ovrid_gui::mobs::blows
