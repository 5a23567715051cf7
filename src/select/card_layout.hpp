#pragma once
// Where the five character places stand on the select screen, and which entries get a card.

#include <array>
#include <span>
#include <vector>

#include "ovrid_client/client/records.hpp"

namespace ovrid_gui::select {

using ovrid_client::client::CharacterEntry;

struct Rect {
  float left = 0, top = 0, right = 0, bottom = 0;
  [[nodiscard]] float width() const { return right - left; }
  [[nodiscard]] float height() const { return bottom - top; }
  [[nodiscard]] bool contains(float x, float y) const { return x >= left && x < right && y >= top && y < bottom; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

struct CardPlace {
  Rect figure;  // 80 by 80, standing on the foot point
  Rect plate;   // the name plate above the figure
  float foot_x = 0, foot_y = 0;
  // Where clicks on the place are sensed: the plate, the figure and the slab under it.
  [[nodiscard]] Rect hit_area() const;
  friend bool operator==(const CardPlace&, const CardPlace&) = default;
};

inline constexpr std::size_t MAX_CARDS = 5;

// The width of one place and the left end of the row, shared with the platform painter.
struct CardRow {
  float place_width = 0;
  float row_left = 0;
  float foot_y = 0;
};

[[nodiscard]] CardRow card_row(const Rect& screen);
[[nodiscard]] std::array<CardPlace, MAX_CARDS> card_rects(const Rect& screen);

// 2 × round(x / 2): positions the screen keeps on even points.
[[nodiscard]] float even(float x);

// The entries by slot (list order among equal slots), at most five.
[[nodiscard]] std::vector<CharacterEntry> shown_cards(std::span<const CharacterEntry> list);

}  // namespace ovrid_gui::select
