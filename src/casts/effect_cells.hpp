#pragma once
// The canvas of one effect: a cloud of 2-point square cells, each holding the first colour plotted
// into it. Builders write only through `plot`; painters read `cells` in plotting order. A canvas is
// cleared, not freed, between effects, so a frame's many rebuilds reuse its memory.

#include <array>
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

// The (column, row) pairs already used. Effects stay near their origin: cells within 128 of it
// each way are bits of a square window, cleared word by word as they were set; any other cell
// goes to an open-addressed table whose slots carry the generation that filled them, so clearing
// it is one increment.
class TakenCells {
 public:
  // True when the cell was free (and is taken now).
  bool insert(std::int32_t column, std::int32_t row) {
    // Unsigned, so a far cell wraps out of the window instead of overflowing.
    const auto x = static_cast<std::uint32_t>(column) + WINDOW_HALF, y = static_cast<std::uint32_t>(row) + WINDOW_HALF;
    if ((x | y) >= WINDOW_SIDE) return insert_far(column, row);
    const std::uint32_t bit = y * WINDOW_SIDE + x;
    std::uint64_t& word = window_[bit / 64];
    const std::uint64_t mask = std::uint64_t{1} << (bit % 64);
    if ((word & mask) != 0) return false;
    if (word == 0) set_words_.push_back(static_cast<std::uint16_t>(bit / 64));
    word |= mask;
    ++count_;
    return true;
  }
  void clear();
  [[nodiscard]] std::size_t size() const { return count_; }

 private:
  static constexpr std::int32_t WINDOW_HALF = 128;
  static constexpr std::uint32_t WINDOW_SIDE = 2 * WINDOW_HALF;
  struct Slot {
    std::uint64_t key = 0;
    std::uint32_t generation = 0;
  };
  bool insert_far(std::int32_t column, std::int32_t row);
  [[nodiscard]] std::size_t slot_of(std::uint64_t key) const;
  void grow();

  std::array<std::uint64_t, WINDOW_SIDE * WINDOW_SIDE / 64> window_{};
  std::vector<std::uint16_t> set_words_;  // the window's words with a bit set
  std::vector<Slot> slots_;
  std::uint32_t generation_ = 1;
  std::size_t count_ = 0;      // cells taken, in the window and beyond it
  std::size_t far_count_ = 0;  // those in the table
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
  // Rounded half away from zero, saturating; without a library call or a branch on the half for
  // the values effects take.
  [[nodiscard]] static std::int32_t rounded(float v) {
    if (!(v < 4194304.0f && v > -4194304.0f)) return rounded_far(v);
    const auto whole = static_cast<std::int32_t>(v);
    const float rest = v - static_cast<float>(whole);  // exact below 2^22
    return whole + static_cast<std::int32_t>(rest >= 0.5f) - static_cast<std::int32_t>(rest <= -0.5f);
  }
  [[nodiscard]] static std::int32_t rounded_far(float v);
  // round(x / 2), round(y / 2).
  [[nodiscard]] static CellIndex cell_of(float x, float y) { return {rounded(x / 2.0f), rounded(y / 2.0f)}; }

  std::vector<Cell> cells_;
  TakenCells taken_;
};

}  // namespace ovrid_gui::casts
