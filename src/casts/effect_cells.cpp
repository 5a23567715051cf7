/*
 * Turns plotted points into grid cells and lets only the first plot of a cell through. plot asks
 * the taken set first and appends the cell only when it was free. Cells far from the origin go to
 * a hash table whose slots count as filled only while their stamp equals the current generation,
 * so a clear leaves them in place.
 */
#include "casts/effect_cells.hpp"

#include <cmath>

#include "ovrid_client/region/saturating.hpp"

namespace ovrid_gui::casts {
namespace {

constexpr unsigned FIRST_BITS = 8;

std::uint64_t key_of(std::int32_t column, std::int32_t row) {
  // The row goes through uint32 first; a negative one would otherwise extend its sign over the
  // column's half.
  return static_cast<std::uint64_t>(static_cast<std::uint32_t>(column)) << 32 | static_cast<std::uint32_t>(row);
}

}  // namespace

std::size_t TakenCells::slot_of(std::uint64_t key) const {
  // Takes the top bits_ bits of the product. bits_ must not be 0, since a shift by 64 is
  // undefined; insert_far grows the empty table before it gets here.
  return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> (64 - bits_));
}

bool TakenCells::insert_far(std::int32_t column, std::int32_t row) {
  // At most half full, so a probe always ends on a free slot quickly.
  if (2 * (far_count_ + 1) > slots_.size()) grow();
  const std::uint64_t key = key_of(column, row);
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t i = slot_of(key);; i = (i + 1) & mask) {
    Slot& slot = slots_[i];
    // A slot with an old stamp is free, and reaching one proves the key is absent.
    if (slot.generation != generation_) {
      slot = {key, generation_};
      ++far_count_;
      ++count_;
      return true;
    }
    if (slot.key == key) return false;
  }
}

void TakenCells::clear() {
  for (const std::uint16_t word : set_words_) window_[word] = 0;
  set_words_.clear();
  count_ = 0;
  far_count_ = 0;
  if (++generation_ != 0) return;
  // After 2^32 clears the stamps start over: no old slot may look current.
  for (Slot& slot : slots_) slot.generation = 0;
  generation_ = 1;
}

void TakenCells::grow() {
  std::vector<Slot> old = std::move(slots_);
  // 256 slots at first, then twice as many each time; the 129th far cell causes the first
  // doubling.
  bits_ = old.empty() ? FIRST_BITS : bits_ + 1;
  slots_.assign(std::size_t{1} << bits_, Slot{});
  const std::size_t mask = slots_.size() - 1;
  // Saved before the reset below, since it tells the live old slots from the stale ones, which are
  // dropped.
  const std::uint32_t live = generation_;
  generation_ = 1;
  for (const Slot& slot : old) {
    if (slot.generation != live) continue;
    std::size_t i = slot_of(slot.key);
    while (slots_[i].generation == generation_) i = (i + 1) & mask;
    slots_[i] = {slot.key, generation_};
  }
}

std::int32_t EffectCells::rounded_far(float v) { return ovrid_client::region::saturating_round<std::int32_t>(v); }

void EffectCells::plot(float x, float y, Colour colour, bool front) {
  // Checked before the insert, so an invisible plot does not block the cell for a later colour.
  if (colour.a == 0) return;
  const auto [column, row] = cell_of(x, y);
  if (!taken_.insert(column, row)) return;
  cells_.push_back({2.0f * static_cast<float>(column), 2.0f * static_cast<float>(row), colour, front});
}

void EffectCells::clear() {
  cells_.clear();
  // Both must be emptied together, or the cells of the last effect would stay blocked for the
  // next.
  taken_.clear();
}

}  // namespace ovrid_gui::casts
