/*
 * Paints a window's items one by one, looking up each item's art look just before paint_item draws
 * it.
 */
#include "panels/panel_items.hpp"

#include "panels/item_look.hpp"
#include "panels/panel_painters.hpp"

namespace ovrid_gui::panels {

void paint_items(paint::Painter& painter, std::span<const PlacedItem> items,
                 const ovrid_client::data::ItemAttrs& attrs) {
  for (const PlacedItem& item : items) paint_item(painter, item, attrs, item_art_look(item.item));
}

}  // namespace ovrid_gui::panels
