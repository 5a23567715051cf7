/*
 * Lays out and paints the warehouse panel from the rectangle and items passed in, keeping no state
 * between calls. Painting takes its button rectangles from the same function that click tests use,
 * so both agree.
 */
#include "warehouse/warehouse_panel.hpp"

#include "hand/item_layout.hpp"
#include "panels/panel_items.hpp"

namespace ovrid_gui::warehouse {


std::vector<hand::PlacedItem> layout_items(paint::Point panel,
                                             std::span<const ovrid_client::proto::msg::ItemRecord> items,
                                             const ovrid_client::data::ItemAttrs& attrs) {
  return hand::grid_items(panel, hand::ContainerKind::Warehouse, items, attrs);
}

// The 56 is 40 at the left, 8 between the buttons and 8 at the right: a panel 256 wide from x 0
// gives 40 to 140 and 148 to 248.
ZenButtons zen_buttons(const paint::Rect& panel) {
  const float width = (panel.width() - 56) / 2;
  return {{panel.left + 40, panel.bottom - 32, panel.left + 40 + width, panel.bottom - 8},
          {panel.right - 8 - width, panel.bottom - 32, panel.right - 8, panel.bottom - 8}};
}

void paint_panel(paint::Painter& painter, const paint::Rect& panel, std::span<const hand::PlacedItem> items,
                 std::uint32_t zen, const ovrid_client::data::ItemAttrs& attrs, panels::Pointer pointer) {
  panels::paint_panel_frame(painter, panel, "仓库", pointer);
  const paint::Rect grid =
      panels::paint_item_grid(painter, panel.left + 8, panel.top + 38, WAREHOUSE_COLUMNS, WAREHOUSE_ROWS);
  // Painted after the grid, so that the items lie over its cells.
  panels::paint_items(painter, items, attrs);
  panels::paint_zen_field(painter, grid, zen);
  const ZenButtons buttons = zen_buttons(panel);
  panels::paint_button(painter, buttons.deposit, "存钱", 14, pointer);
  panels::paint_button(painter, buttons.withdraw, "取钱", 14, pointer);
}

}  // namespace ovrid_gui::warehouse
