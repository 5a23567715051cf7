/*
 * Paints a list of text lines and separators as a framed box near the pointer. paint_tooltip
 * measures the widest text, has tooltip_size add up the height and tooltip_rect find the place,
 * then walks the lines again to paint them. Both walks must advance by the same pitches and use
 * the same font, or the text would no longer fit its box.
 */
#include "panels/tooltip_painter.hpp"

#include <algorithm>

namespace ovrid_gui::panels {
namespace {

constexpr paint::Colour TOOLTIP_FILL = paint::abgr(0xf0100808);
constexpr paint::Colour TOOLTIP_BORDER = paint::abgr(0xff507a8a);
constexpr float PADDING = 8.0f;

}  // namespace

// Two texts and a separator give 16 + 17 + 17 + 6 = 56 points of height.
paint::Size tooltip_size(std::span<const TooltipLine> lines, float widest) {
  float height = 2 * PADDING;
  for (const TooltipLine& line : lines) {
    height += std::holds_alternative<TooltipSeparator>(line) ? TOOLTIP_SEPARATOR_PITCH : TOOLTIP_LINE_PITCH;
  }
  return {widest + 2 * PADDING, height};
}

paint::Rect tooltip_rect(paint::Point pointer, const paint::Rect& screen, paint::Size size) {
  // With the screen's right edge at 800, a pointer at 790 and a width of 100, the left edge
  // becomes min(806, 700) = 700. The lower limits come last, so a box larger than the screen keeps
  // its top-left corner visible.
  float left = std::min(pointer.x + 16, screen.right - size.width);
  float top = std::min(pointer.y + 12, screen.bottom - size.height);
  left = std::max(left, screen.left);
  top = std::max(top, screen.top);
  return {left, top, left + size.width, top + size.height};
}

void paint_tooltip(paint::Painter& painter, paint::Point pointer, const paint::Rect& screen,
                   std::span<const TooltipLine> lines) {
  if (lines.empty()) return;
  float widest = 0;
  for (const TooltipLine& line : lines) {
    if (const auto* text = std::get_if<text::TooltipLine>(&line)) {
      widest = std::max(widest, painter.text_size(text->text, TOOLTIP_FONT).width);
    }
  }
  const paint::Rect box = tooltip_rect(pointer, screen, tooltip_size(lines, widest));
  painter.fill_rect(box, TOOLTIP_FILL);
  painter.stroke_rect(box, {1.0f, TOOLTIP_BORDER});
  float y = box.top + PADDING;
  const float middle = (box.left + box.right) / 2;
  for (const TooltipLine& line : lines) {
    const auto* text = std::get_if<text::TooltipLine>(&line);
    // A separator paints nothing; it only adds a small gap.
    if (text == nullptr) {
      y += TOOLTIP_SEPARATOR_PITCH;
      continue;
    }
    painter.text({middle, y}, {0.5f, 0.0f}, text->text, TOOLTIP_FONT, paint::abgr(text->colour));
    y += TOOLTIP_LINE_PITCH;
  }
}

}  // namespace ovrid_gui::panels
