#pragma once
// What the world frame calls where the parts of other features are still to come: each stands in
// for one entry point by name and does the least the screen needs, so the frame keeps its order
// and the real part slots in at the same call.
//   side panels       the frames of the character, guild and friends panels, the NPC or trade
//                     window (with the grids and items of its lists) and the move list

#include <optional>

#include "app/gui_state.hpp"
#include "app/user_action.hpp"
#include "ovrid_client/data/item_attrs.hpp"
#include "paint/painter.hpp"
#include "world/layout.hpp"
#include "world/panels/item_windows/item_slot_layout.hpp"

namespace ovrid_gui::world::show::stand_in {

void paint_side_panels(paint::Painter& painter, const ScreenLayout& layout, const app::GuiState& gui,
                       const panels::ItemWindowLayout& windows, const panels::ItemWindowSlots& slots,
                       const ovrid_client::data::ItemAttrs& attrs);

}  // namespace ovrid_gui::world::show::stand_in
