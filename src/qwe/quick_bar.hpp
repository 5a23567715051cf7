#pragma once
// The Q, W and E bar: a dark backing, three framed slots, each resolved item's picture with its
// count, and the key captions.

#include <array>
#include <optional>

#include "ovrid_client/data/item_attrs.hpp"
#include "paint/painter.hpp"
#include "qwe/quick_slots.hpp"

namespace ovrid_gui::qwe {

void paint_bar(paint::Painter& painter, const std::array<paint::Rect, 3>& slots,
               const std::array<std::optional<QuickItem>, 3>& items, const ovrid_client::data::ItemAttrs& attrs);

}  // namespace ovrid_gui::qwe
