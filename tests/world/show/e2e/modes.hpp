#pragma once
// The probe's modes: each opens some windows of the scripted world, checks where they show and
// keeps a screenshot of each; the shared steps of entering, leaving and the screen's places.

#include <optional>
#include <string>

#include "probe.hpp"
#include "world/buttons/move_list.hpp"

namespace world_probe {

// The window set of a screen state, for the layout.
using Open = ovrid_gui::world::WindowFlags;
// The NPC window kinds of the layout: 0 to 2 the harmony houses, 3 warehouse, 4 shop, 5 goblin, 6 trainer.
inline constexpr std::uint8_t WAREHOUSE_WINDOW = 3, SHOP_WINDOW = 4, GOBLIN_WINDOW = 5, TRAINER_WINDOW = 6;

// Logs in, enters with the first character and waits until the town stands around it.
bool enter(Probe& probe, const std::string& account, const std::string& password);
// The exit menu's "回到角色选择", and the list again.
bool back_to_list(Probe& probe);

// The ground stands still: a corner of the view (or the region given) the same for a moment.
bool wait_until_still(Probe& probe, const char* what, std::optional<Rect> region = {});
// The panel of `window` in the layout with these windows open shows where the layout puts it.
[[nodiscard]] bool panel_shown(const Frame& frame, const Open& open, ovrid_gui::world::PanelRect ovrid_gui::world::ScreenLayout::*window);
[[nodiscard]] bool inventory_shown(const Frame& frame);
[[nodiscard]] std::optional<ovrid_gui::world::buttons::MoveListLayout> move_list_of(const Frame& frame, const Open& open);
[[nodiscard]] bool move_list_shown(const Frame& frame, const Open& open);
// The exit menu's column of buttons in the screen's middle.
[[nodiscard]] bool exit_menu_shown(const Frame& frame);
// A cell's centre in an item grid of 28-point cells whose top left is (left, top).
[[nodiscard]] Point cell(float left, float top, int column, int row);
// The bag's cell of an inventory slot (12 and up) with the inventory panel open at its place.
[[nodiscard]] Point bag_cell(const Frame& frame, const Open& open, int slot);
// A click on an NPC's figure, above its feet, walks there and talks to it.
[[nodiscard]] Point npc_figure(const Frame& frame, int x, int y);
// Types a line into the chat line and sends it; the server's log shows it.
bool say(Probe& probe, const std::string& line);

// The town's modes.
bool screen_mode(Probe& probe);
bool action_mode(Probe& probe);
bool item_mode(Probe& probe);
bool hud_mode(Probe& probe);
bool attack_mode(Probe& probe);
bool panel_mode(Probe& probe);
bool prompt_mode(Probe& probe);
// The NPC windows.
bool warehouse_mode(Probe& probe);
bool mix_mode(Probe& probe);
bool houses_mode(Probe& probe);
// The players' windows.
bool social_mode(Probe& probe);
bool guild_mode(Probe& probe);
// The Square and the Castle.
bool event_mode(Probe& probe);

}  // namespace world_probe
