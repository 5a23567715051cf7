#pragma once
// What the world frame calls where the parts of other features are still to come: each stands in
// for one entry point by name and does the least the screen needs, so the frame keeps its order
// and the real part slots in at the same call.
//   side panels       the frames of the character, guild and friends panels, the NPC or trade
//                     window and the move list
//   prompts           the exit menu's four options
//   HUD bar           the own character's name, level and life
//   chat line         none yet, so no line is a move command

#include <optional>
#include <string_view>

#include "app/gui_state.hpp"
#include "app/user_action.hpp"
#include "ovrid_client/data/item_attrs.hpp"
#include "paint/painter.hpp"
#include "world/layout.hpp"

namespace ovrid_gui::world::show::stand_in {

void paint_side_panels(paint::Painter& painter, const ScreenLayout& layout, const app::GuiState& gui);
[[nodiscard]] std::optional<app::UserAction> show_prompts(app::GuiState& gui);
void hud_bar(paint::Painter& painter, const paint::Rect& bar, const ovrid_client::client::OwnCharacter& own);
[[nodiscard]] bool is_move_command(std::string_view line);

}  // namespace ovrid_gui::world::show::stand_in
