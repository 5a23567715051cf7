#pragma once
// The tooltip box beside the pointer: its lines centred in a dark framed box that stays on the
// screen.

#include <span>

#include "paint/painter.hpp"
#include "panels/item_tooltip.hpp"

namespace ovrid_gui::panels {

inline constexpr float TOOLTIP_LINE_PITCH = 17.0f;
inline constexpr float TOOLTIP_SEPARATOR_PITCH = 6.0f;
inline constexpr paint::Font TOOLTIP_FONT{13.0f};

// The box's size for lines whose widest text is `widest` points wide.
[[nodiscard]] paint::Size tooltip_size(std::span<const TooltipLine> lines, float widest);

// The box of that size below and right of the pointer, pulled left and up into the screen, but
// never above or left of the screen's top-left corner.
[[nodiscard]] paint::Rect tooltip_rect(paint::Point pointer, const paint::Rect& screen, paint::Size size);

void paint_tooltip(paint::Painter& painter, paint::Point pointer, const paint::Rect& screen,
                   std::span<const TooltipLine> lines);

}  // namespace ovrid_gui::panels
