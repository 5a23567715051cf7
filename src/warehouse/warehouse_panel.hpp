#pragma once
// The warehouse panel: the items the server keeps for the account in an 8 x 15 grid, its zen, and
// the buttons that move zen in and out. It only paints; the buttons' clicks are tested on
// `zen_buttons`.

#include <cstdint>
#include <span>
#include <vector>

#include "ovrid_client/data/item_attrs.hpp"
#include "paint/painter.hpp"
#include "panels/panel_painters.hpp"
#include "hand/placed_item.hpp"

namespace ovrid_gui::warehouse {

inline constexpr std::uint8_t WAREHOUSE_COLUMNS = 8;
inline constexpr std::uint8_t WAREHOUSE_ROWS = 15;

// The items in the snapshot's order, cut to the grid; slots below the last row are left out.
[[nodiscard]] std::vector<hand::PlacedItem> layout_items(
    paint::Point panel, std::span<const ovrid_client::proto::msg::ItemRecord> items,
    const ovrid_client::data::ItemAttrs& attrs);

struct ZenButtons {
  paint::Rect deposit;
  paint::Rect withdraw;
};
// The bottom row right of the close box.
[[nodiscard]] ZenButtons zen_buttons(const paint::Rect& panel);

void paint_panel(paint::Painter& painter, const paint::Rect& panel, std::span<const hand::PlacedItem> items,
                 std::uint32_t zen, const ovrid_client::data::ItemAttrs& attrs, panels::Pointer pointer);

}  // namespace ovrid_gui::warehouse
