#pragma once
// The side panels this screen draws itself: the shop, the trade window's frame with its two
// buttons and the guild window's head. The trade sides with their headers, the member rows and
// the guild mark's cells are drawn by their own windows' painters over these.

#include <optional>
#include <span>
#include <string_view>

#include "ovrid_client/client/snapshot.hpp"
#include "ovrid_client/data/item_attrs.hpp"
#include "paint/painter.hpp"
#include "hand/placed_item.hpp"

namespace ovrid_gui::world::side {

using Pointer = std::optional<paint::Point>;

// The NPC's shop: its title (see `shop_title`), an 8 × 15 grid and the goods laid out on it.
void paint_shop_panel(paint::Painter& painter, const paint::Rect& panel, std::string_view title,
                      std::span<const hand::PlacedItem> goods, const ovrid_client::data::ItemAttrs& attrs,
                      Pointer pointer);

void paint_trade_frame(paint::Painter& painter, const paint::Rect& panel, const ovrid_client::world::Trade& trade,
                       bool confirm_permitted, Pointer pointer);

// Returns the mark box while the character is in a guild, for the mark painter.
std::optional<paint::Rect> paint_guild_head(paint::Painter& painter, const paint::Rect& panel,
                                            const ovrid_client::client::ClientState& snapshot, Pointer pointer);

}  // namespace ovrid_gui::world::side
