#pragma once
// The canvas of one effect: a cloud of 2-point square cells, each holding the first colour plotted
// into it. Builders write only through `plot`; painters read `cells` in plotting order. A canvas is
// cleared, not freed, between effects, so a frame's many rebuilds reuse its memory.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "paint/colour.hpp"

namespace ovrid_gui::casts {

using paint::Colour;

// One square of effect colour, centred on (x, y): points from the effect's origin, x right, y
// down, always twice the cell's column and row.
struct Cell {
  float x = 0.0f;
  float y = 0.0f;
  Colour colour;
  bool front = false;  // painted in front of the figures, else behind them
  friend constexpr bool operator==(const Cell&, const Cell&) = default;
};

// The (column, row) pairs already used, in an open-addressed table whose slots carry the
// generation that filled them: clearing is one increment.
class TakenCells {
 public:
  // True when the cell was free (and is taken now).
  bool insert(std::int32_t column, std::int32_t row);
  void clear();
  [[nodiscard]] std::size_t size() const { return count_; }

 private:
  struct Slot {
    std::uint64_t key = 0;
    std::uint32_t generation = 0;
  };
  [[nodiscard]] std::size_t slot_of(std::uint64_t key) const;
  void grow();

  std::vector<Slot> slots_;
  std::uint32_t generation_ = 1;
  std::size_t count_ = 0;
  unsigned bits_ = 0;
};

class EffectCells {
 public:
  // Alpha 0 plots nothing. Otherwise the point's cell (round(x / 2), round(y / 2), halves away from
  // zero, saturating) takes the colour unless an earlier plot took it.
  void plot(float x, float y, Colour colour, bool front);
  // `plot` for a colour whose alpha the caller knows to be above 0, asking `colour_of` for it only
  // when the cell is free: most plots of a dense shape land on a cell taken already.
  template <class ColourOf>
  void plot_visible(float x, float y, bool front, ColourOf colour_of) {
    const auto [column, row] = cell_of(x, y);
    if (taken_.insert(column, row)) {
      cells_.push_back({2.0f * static_cast<float>(column), 2.0f * static_cast<float>(row), colour_of(), front});
    }
  }
  void clear();

  [[nodiscard]] std::span<const Cell> cells() const { return cells_; }
  [[nodiscard]] std::size_t size() const { return cells_.size(); }

 private:
  struct CellIndex {
    std::int32_t column, row;
  };
  // round(x / 2), round(y / 2): halves away from zero, saturating.
  [[nodiscard]] static CellIndex cell_of(float x, float y);

  std::vector<Cell> cells_;
  TakenCells taken_;
};

}  // namespace ovrid_gui::casts
