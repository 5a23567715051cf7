#pragma once
// The painters every item panel and most windows are drawn with: a panel frame with its title
// bar and close box, two kinds of flat buttons, a grid of 28-point item cells, one item, and the
// zen row. They only paint; whoever handles input tests the same rectangles. Borders lie inside
// their shapes.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "arts/look/look.hpp"
#include "ovrid_client/data/item_attrs.hpp"
#include "paint/painter.hpp"
#include "hand/placed_item.hpp"
#include "items/item_name.hpp"

namespace ovrid_gui::panels {

using Pointer = std::optional<paint::Point>;
using ovrid_client::proto::msg::ItemCode;
using ovrid_client::proto::msg::ItemRecord;
using hand::PlacedItem;

inline constexpr float ITEM_CELL = 28.0f;

// Edges included; never for an absent pointer.
[[nodiscard]] bool hovered(const paint::Rect& rect, Pointer pointer);

void paint_panel_frame(paint::Painter& painter, const paint::Rect& rect, std::string_view title, Pointer pointer);
void paint_button(paint::Painter& painter, const paint::Rect& rect, std::string_view text, float font_size,
                  Pointer pointer);
void paint_action_button(paint::Painter& painter, const paint::Rect& rect, std::string_view text, bool enabled,
                         Pointer pointer);
// An empty grid with its top-left corner at (x, y); returns the grid's rectangle.
paint::Rect paint_item_grid(paint::Painter& painter, float x, float y, std::uint8_t columns, std::uint8_t rows);
// One item in its rectangle: its art picture when it has one, else a box in its group's colour
// with its name.
void paint_item(paint::Painter& painter, const PlacedItem& item, const ovrid_client::data::ItemAttrs& attrs,
                const std::optional<arts::Look>& art);
// The zen row under a rectangle (in practice an item grid's).
void paint_zen_field(paint::Painter& painter, const paint::Rect& above, std::uint32_t amount);

// The amount with a comma before every group of four digits: 1,2345.
[[nodiscard]] std::string fmt_digit_groups(std::uint32_t amount);
using items::item_code_text;
// The fill of an item without a picture, by its group and index.
[[nodiscard]] paint::Colour group_colour(ItemCode code);
// Red, green and blue times 1.6 plus 0.5, truncated and capped at 255; opaque.
[[nodiscard]] paint::Colour lighten(paint::Colour colour);

}  // namespace ovrid_gui::panels
