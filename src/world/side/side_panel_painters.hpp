#pragma once
// The side panels this screen draws itself: the trade window's frame with its two buttons and
// the guild window's head. The trade sides, the member rows and the guild mark's cells are drawn
// by their own windows' painters over these.

#include <optional>

#include "ovrid_client/client/snapshot.hpp"
#include "paint/painter.hpp"

namespace ovrid_gui::world::side {

using Pointer = std::optional<paint::Point>;

void paint_trade_frame(paint::Painter& painter, const paint::Rect& panel, const ovrid_client::world::Trade& trade,
                       bool confirm_permitted, Pointer pointer);

// Returns the mark box while the character is in a guild, for the mark painter.
std::optional<paint::Rect> paint_guild_head(paint::Painter& painter, const paint::Rect& panel,
                                            const ovrid_client::client::ClientState& snapshot, Pointer pointer);

}  // namespace ovrid_gui::world::side
