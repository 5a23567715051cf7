#pragma once
// The open set of the path search. It takes entries by cost, then by cell, as a min-heap of
// (cost, x, y) would, in a window whose cell order is (x, y) order. Every step costs 10 or 14, so
// the costs waiting are never more than 14 above the one being taken, and every entry of a cost is
// present before the first of them is taken: eight rings of even costs, each a bitmap of cells
// (kept in taking order, so nothing is sorted) with a summary of its non-empty words. A cell
// entered twice at one cost waits once.

#include <cstdint>
#include <vector>

namespace ovrid_client::region::search {

class OpenBuckets {
 public:
  // The entries of one cost.
  struct Ring {
    std::uint64_t* bits;
    std::uint64_t* summary;  // bit w set when word w of the bits may be non-empty

    void push(std::uint32_t cell) const {
      bits[cell / 64] |= std::uint64_t{1} << (cell % 64);
      summary[cell / 4096] |= std::uint64_t{1} << (cell / 64 % 64);
    }
  };

  // Costs are taken in ascending order; this many in a row without entries mean that nothing
  // waits any more.
  static constexpr std::uint32_t idle_costs_before_empty = 7;

  // Empties the set for a window of that many cells.
  void reset(std::uint32_t cells) {
    words_ = (cells + 63) / 64;
    summary_words_ = (words_ + 63) / 64;
    bits_.assign(static_cast<std::size_t>(rings) * words_, 0);
    summary_.assign(static_cast<std::size_t>(rings) * summary_words_, 0);
  }

  // Besides the first, only costs 10 or 14 above the one being taken get entries: never the
  // ring being taken.
  [[nodiscard]] Ring ring(std::uint32_t cost) {
    const std::uint32_t r = cost / 2 % rings;
    return {&bits_[r * words_], &summary_[r * summary_words_]};
  }
  [[nodiscard]] std::uint32_t summary_words() const { return summary_words_; }

 private:
  static constexpr std::uint32_t rings = 8;  // 8 even costs span the 14 of a diagonal

  std::uint32_t words_ = 0;
  std::uint32_t summary_words_ = 0;
  std::vector<std::uint64_t> bits_;
  std::vector<std::uint64_t> summary_;
};

}  // namespace ovrid_client::region::search
