/*
 * Paints one side of the trade window from the values passed in, keeping nothing between calls.
 * The grid is painted first because its returned rectangle places both the confirmation frame and
 * the zen field.
 */
#include "trade/trade_side.hpp"

#include "panels/panel_items.hpp"
#include "panels/panel_painters.hpp"

namespace ovrid_gui::trade {
namespace {

constexpr paint::Colour HEADER = paint::abgr(0xffece6e6);
constexpr paint::Colour CONFIRMED = paint::abgr(0xff80e070);
constexpr paint::Colour NOT_CONFIRMED = paint::abgr(0xffa0969a);

}  // namespace

// Level 85 for "Ana" gives "Ana（85级）".
std::string partner_header(std::string_view name, std::uint16_t level) {
  return std::string(name) + "（" + std::to_string(level) + "级）";
}

void paint_side(paint::Painter& painter, const SideContext& context, float x, float y, std::string_view header,
                bool confirmed, std::span<const hand::PlacedItem> items, std::uint32_t zen) {
  painter.text({x, y - 20}, paint::LEFT_TOP, header, paint::Font{14}, HEADER);
  // The word is placed from the window's right edge, not the grid's.
  painter.text({context.window.right - 8, y - 20}, {1.0f, 0.0f}, confirmed ? "已确认" : "未确认", paint::Font{13},
               confirmed ? CONFIRMED : NOT_CONFIRMED);
  const paint::Rect grid = panels::paint_item_grid(painter, x, y, 8, 4);
  panels::paint_items(painter, items, context.attrs);
  // Stroked after the items, so they cannot cover the frame.
  if (confirmed) painter.stroke_rect(grid, {2.0f, CONFIRMED});
  panels::paint_zen_field(painter, grid, zen);
}

}  // namespace ovrid_gui::trade
