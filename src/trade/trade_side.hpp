#pragma once
// One offer of an open trade: a header, the side's confirmation word, an 8 x 4 grid with the
// offered items, a green frame while that side has confirmed, and its zen under the grid. The
// window paints the partner's side above ours.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "ovrid_client/data/item_attrs.hpp"
#include "paint/painter.hpp"
#include "hand/placed_item.hpp"

namespace ovrid_gui::trade {

struct SideContext {
  const paint::Rect& window;
  const ovrid_client::data::ItemAttrs& attrs;
};

inline constexpr std::string_view OWN_HEADER = "我方";

// The partner's name and "（85级）".
[[nodiscard]] std::string partner_header(std::string_view name, std::uint16_t level);

// (x, y) is the grid's top-left corner; the header and the word lie 20 points above it.
void paint_side(paint::Painter& painter, const SideContext& context, float x, float y, std::string_view header,
                bool confirmed, std::span<const hand::PlacedItem> items, std::uint32_t zen);

}  // namespace ovrid_gui::trade
