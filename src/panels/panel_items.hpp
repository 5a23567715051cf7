#pragma once
// A window's laid-out items, each with its art picture (the user's own look first), in list order
// so that a later item lies over an earlier one.

#include <span>

#include "ovrid_client/data/item_attrs.hpp"
#include "paint/painter.hpp"
#include "hand/placed_item.hpp"

namespace ovrid_gui::panels {

using ovrid_client::proto::msg::ItemCode;
using ovrid_client::proto::msg::ItemRecord;
using hand::PlacedItem;

void paint_items(paint::Painter& painter, std::span<const PlacedItem> items,
                 const ovrid_client::data::ItemAttrs& attrs);

}  // namespace ovrid_gui::panels
