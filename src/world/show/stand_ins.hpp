#pragma once
// What the world frame calls where the parts of other features are still to come: each stands in
// for one entry point by name and does the least the screen needs, so the frame keeps its order
// and the real part slots in at the same call.
//   world tick        the drawn points are the server's tiles (the own point follows the walk)
//   panel layout      the view left of the open side panels, below the top bar
//   figure painter    every figure's built-in picture at its drawn point, between the two passes
//                     of the effects, over the tile marks and under the merle's strikes
//   picking           what stands on the tile under the pointer
//   side panels       the inventory's frame, bag and zen, and the frames of the open social panel
//                     and of the move list
//   prompts           the exit menu's four options
//   HUD bar           the own character's name, level and life

#include <optional>

#include "app/gui_state.hpp"
#include "app/user_action.hpp"
#include "paint/painter.hpp"
#include "world/show/world_clicks.hpp"
#include "world/view_geometry.hpp"

namespace ovrid_gui::world::show::stand_in {

inline constexpr float TOP_BAR = 28.0f;
inline constexpr float BOTTOM_BAR = 34.0f;
inline constexpr float PANEL_WIDTH = 240.0f;

struct ScreenLayout {
  paint::Rect screen;
  paint::Rect top_bar;
  paint::Rect bottom_bar;
  paint::Rect view;     // its centre is the camera's screen point
  paint::Rect overlay;  // the view without the bottom bar
  paint::Rect clip;     // the world layers: from the view's left and top to the screen's edges
  std::optional<paint::Rect> inventory;
  std::optional<paint::Rect> social;  // the open character, party, guild or friends panel
  std::optional<paint::Rect> move_list;
};

void world_tick(app::GuiState& gui, const ClientState& snapshot, app::Instant now);
[[nodiscard]] ScreenLayout panel_layout(const app::GuiState& gui, const paint::Rect& screen);
void paint_mobs(paint::Painter& painter, const ViewGeometry& view, const ClientState& snapshot,
                const app::GuiState& gui, app::Instant now);
[[nodiscard]] PointerPicks pick(const ViewGeometry& view, const ClientState& snapshot, const app::GuiState& gui,
                                std::optional<paint::Point> pointer, bool pk, const TerrainGrid* grid);
void paint_side_panels(paint::Painter& painter, const ScreenLayout& layout, const app::GuiState& gui,
                       const ClientState& snapshot, const ovrid_client::data::ItemAttrs& attrs);
[[nodiscard]] std::optional<app::UserAction> show_prompts(app::GuiState& gui);
void hud_bar(paint::Painter& painter, const paint::Rect& bar, const OwnCharacter& own);
// No chat line yet, so no line is a command.
[[nodiscard]] bool is_move_command(std::string_view line);

}  // namespace ovrid_gui::world::show::stand_in
