#pragma once
// The held item at the pointer and the marks of where it would land: the cells or slot it would
// cover, the quick-bar slot, and the item a jewel would be used on, green when allowed and red when
// not.

#include <array>

#include "hand/placed_item.hpp"
#include "hand/containers.hpp"
#include "hand/drop_target.hpp"
#include "ovrid_client/data/item_attrs.hpp"
#include "paint/painter.hpp"

namespace ovrid_gui::panels::item_panels {

using ovrid_client::proto::msg::ItemCode;
using ovrid_client::proto::msg::ItemRecord;
using hand::PlacedItem;

inline constexpr paint::Colour DROP_OK = paint::abgr(0x60204818);
inline constexpr paint::Colour DROP_REFUSED = paint::abgr(0x60141450);

// The held item's rect, its size in cells centred on the pointer.
[[nodiscard]] paint::Rect held_item_rect(paint::Point pointer, ovrid_client::data::ItemSize cells);

// `quick_slots` are the Q, W and E rects the drop test looked at.
void paint_drop_marks(paint::Painter& painter, const hand::DropTarget& target,
                      const std::array<paint::Rect, 3>& quick_slots);

void paint_held_item(paint::Painter& painter, const hand::HeldItem& held, paint::Point pointer,
                     const ovrid_client::data::ItemAttrs& attrs);

}  // namespace ovrid_gui::panels::item_panels
