#pragma once
// The move list's window: title, column heads, the 29 destinations with their level and price,
// the row under the pointer and the close bar. It only paints; `move_list_click` tests the same
// rows.

#include <cstdint>
#include <optional>

#include "paint/painter.hpp"
#include "world/buttons/move_list.hpp"

namespace ovrid_gui::world::buttons {

inline constexpr paint::Colour MOVE_TEXT = paint::argb(0xFFFFFFFF);
inline constexpr paint::Colour MOVE_OUT_OF_REACH = paint::argb(0xFFF07060);

// Red when the character's level or zen is below what the destination asks.
[[nodiscard]] paint::Colour requirement_colour(std::uint32_t needed, std::uint32_t have);

void paint_move_window(paint::Painter& painter, const MoveListLayout& layout, std::uint16_t level, std::uint32_t zen,
                       std::optional<paint::Point> pointer);

}  // namespace ovrid_gui::world::buttons
