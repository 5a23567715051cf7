/*
 * Derives the five places from the screen rectangle. card_row fixes the place width, the left end
 * and the foot line, and card_rects sets figures and plates on them. shown_cards picks the
 * entries, whose order matches the places by index.
 */
#include "select/card_layout.hpp"

#include <algorithm>
#include <cmath>

namespace ovrid_gui::select {

float even(float x) { return 2.0f * std::round(x / 2.0f); }

Rect CardPlace::hit_area() const {
  const float half = std::max(figure.width(), plate.width()) / 2.0f;
  return {foot_x - half, plate.top, foot_x + half, foot_y + 4.0f};
}

CardRow card_row(const Rect& screen) {
  // On a screen 1000 wide, a fifth is 200, capped to 180, so the row starts 450 left of the
  // centre.
  const float place_width = std::min(screen.width() / 5.0f, 180.0f);
  return {place_width, (screen.left + screen.right) / 2.0f - 2.5f * place_width,
          even(screen.top + 0.76f * screen.height())};
}

std::array<CardPlace, MAX_CARDS> card_rects(const Rect& screen) {
  const CardRow row = card_row(screen);
  const float v = row.foot_y;
  // Half the plate width: 68 for places 180 wide, 46 for places 100 wide.
  const float p = std::min(row.place_width - 8.0f, 136.0f) / 2.0f;
  std::array<CardPlace, MAX_CARDS> places;
  for (std::size_t i = 0; i < places.size(); ++i) {
    const float x = even(row.row_left + (static_cast<float>(i) + 0.5f) * row.place_width);
    places[i] = {{x - 40, v - 80, x + 40, v}, {x - p, v - 144, x + p, v - 94}, x, v};
  }
  return places;
}

std::vector<CharacterEntry> shown_cards(std::span<const CharacterEntry> list) {
  std::vector<CharacterEntry> cards(list.begin(), list.end());
  std::ranges::stable_sort(cards, {}, &CharacterEntry::slot);
  // Cutting after the sort keeps the lowest slots.
  if (cards.size() > MAX_CARDS) cards.resize(MAX_CARDS);
  return cards;
}

}  // namespace ovrid_gui::select
