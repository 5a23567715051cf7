#pragma once
// The inventory panel: the twelve equipment boxes laid out like a body above the 8 x 8 bag, every
// item of both, and the character's zen under the bag.

#include <cstdint>
#include <span>
#include <vector>

#include "ovrid_client/class_byte.hpp"
#include "ovrid_client/data/item_attrs.hpp"
#include "paint/painter.hpp"
#include "panels/panel_painters.hpp"
#include "hand/placed_item.hpp"

namespace ovrid_gui::panels::item_panels {

using ovrid_client::proto::msg::ItemCode;
using ovrid_client::proto::msg::ItemRecord;
using hand::PlacedItem;

// Each equipment slot's box, inset 2 points in its slot, in table order; none for the helm of a
// family that wears none.
[[nodiscard]] std::vector<paint::Rect> equipment_boxes(paint::Point panel, ovrid_client::ClassByte class_byte);

void paint_inventory(paint::Painter& painter, const paint::Rect& panel, ovrid_client::ClassByte class_byte,
                     std::span<const PlacedItem> items, std::uint32_t zen, const ovrid_client::data::ItemAttrs& attrs,
                     Pointer pointer);

}  // namespace ovrid_gui::panels::item_panels
