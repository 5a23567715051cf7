#pragma once
// The move list: 29 map gates the character can be sent to with a chat command, laid out in a
// panel on the left of the screen. The rows and the hit test are plain functions; the click
// itself is one toolkit area over the whole panel.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "paint/geometry.hpp"

namespace ovrid_gui::world::buttons {

struct MoveDestination {
  std::string_view name;
  std::uint16_t level = 0;  // the lowest level allowed there
  std::uint32_t zen = 0;    // the price of the move
};

inline constexpr std::size_t MOVE_ROWS = 29;
extern const std::array<MoveDestination, MOVE_ROWS> MOVE_DESTINATIONS;

struct MoveListLayout {
  paint::Rect panel;
  float first_row_top = 0;
  float row_height = 0;  // not rounded
  paint::Rect close_bar;
  [[nodiscard]] paint::Rect row(std::size_t k) const;
  friend bool operator==(const MoveListLayout&, const MoveListLayout&) = default;
};

// From the area the world view gives the list: its top-left and its bottom.
[[nodiscard]] MoveListLayout move_list_layout(const paint::Rect& area);

// The row under the point; a point on the line between two rows belongs to the upper one.
[[nodiscard]] std::optional<std::size_t> move_list_row(const MoveListLayout& layout, paint::Point point);

// The chat line that moves the character to row `row`.
[[nodiscard]] std::string move_command(std::size_t row);

// What a pointer over the list means this frame.
struct MoveListHit {
  bool on_target = false;  // a row or the close bar: the pointing hand shows
  std::optional<std::size_t> row;
};
[[nodiscard]] MoveListHit move_list_hit(const MoveListLayout& layout, std::optional<paint::Point> pointer);

}  // namespace ovrid_gui::world::buttons
