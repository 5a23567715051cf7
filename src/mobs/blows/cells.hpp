#pragma once
// Cell sets of posed pictures: the cells a blow frame draws, and the letters of a picture's cells,
// with the steps that fill them.

#include <compare>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "arts/look/picture.hpp"

namespace ovrid_gui::mobs::blows {

struct CellPos {
  std::int32_t x = 0, y = 0;
  friend constexpr auto operator<=>(const CellPos&, const CellPos&) = default;
};

// Each cell once, kept in order; cleared and refilled without giving back its memory.
class CellSet {
 public:
  // False when the cell was there already.
  bool insert(CellPos cell);
  [[nodiscard]] bool contains(CellPos cell) const;
  [[nodiscard]] std::size_t size() const { return cells_.size(); }
  [[nodiscard]] std::span<const CellPos> cells() const { return cells_; }
  void clear() { cells_.clear(); }

 private:
  std::vector<CellPos> cells_;
};

// A picture cell (column, row) and its letter; letter 0 is clear.
struct PictureCell {
  std::uint8_t column = 0, row = 0;
  char letter = 0;
  friend constexpr bool operator==(const PictureCell&, const PictureCell&) = default;
};

// The letter of each cell, kept in cell order; a later letter of a cell replaces the earlier one.
class PictureCellMap {
 public:
  void put(std::uint8_t column, std::uint8_t row, char letter);
  // 0 for a cell not in the map.
  [[nodiscard]] char letter_at(std::uint8_t column, std::uint8_t row) const;
  [[nodiscard]] std::span<const PictureCell> cells() const { return cells_; }
  void clear() { cells_.clear(); }

 private:
  std::vector<PictureCell> cells_;
};

// The coloured cells of one row between two columns (inclusive) into the set; columns past the
// row's end and rows past the picture's add nothing.
void stamp_row_span(std::uint32_t row, std::uint32_t first_column, std::uint32_t last_column,
                    arts::PictureRows picture, CellSet& set);
// `stamp_row_span` for each row of an inclusive range.
void stamp_rows(std::uint32_t first_row, std::uint32_t last_row, std::uint32_t first_column,
                std::uint32_t last_column, arts::PictureRows picture, CellSet& set);

// Every (x, y) of a list of records into the set.
template <class Record>
  requires requires(const Record& r) {
    { r.x } -> std::convertible_to<std::int32_t>;
    { r.y } -> std::convertible_to<std::int32_t>;
  }
void insert_points(std::span<const Record> records, CellSet& set) {
  for (const Record& r : records) set.insert({static_cast<std::int32_t>(r.x), static_cast<std::int32_t>(r.y)});
}

// Every cell whose letter is not 0 into the map.
void insert_picture_cells(std::span<const PictureCell> cells, PictureCellMap& map);

template <class Value>
struct Weighted {
  Value value;
  float weight = 1.0f;
};

template <class First, class Second>
[[nodiscard]] Weighted<std::pair<First, Second>> with_unit_weight(std::pair<First, Second> pair) {
  return {std::move(pair), 1.0f};
}

}  // namespace ovrid_gui::mobs::blows
