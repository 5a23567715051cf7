#pragma once
// The checks the world view runs after its tick: windows whose NPC went out of reach close, an
// item held on the pointer goes back when its window closed or its slot changed, and the move
// list gives way when the view would get too narrow for it.

#include <cstdint>

#include "world/gui_state.hpp"
#include "ovrid_client/client/snapshot.hpp"
#include "paint/geometry.hpp"
#include "world/layout.hpp"

namespace ovrid_gui::world {

// The layout's kind byte of the open NPC window: 3 warehouse, 4 shop, 5 mixing, 6 trainer, the
// harmony NPC's own kind; 255 without a window.
[[nodiscard]] std::uint8_t npc_window_kind(const world::GuiState& gui);
[[nodiscard]] WindowFlags window_flags(const world::GuiState& gui);

// The NPC window stays within 5 tiles and while the inventory is open; the Castle and Square
// entry windows and the guild master's form below 6 tiles.
void check_npc_range(world::GuiState& gui, const ovrid_client::client::ClientState& snapshot,
                     const ovrid_client::client::OwnCharacter& own);

// The held item goes back with "pGetItem.wav" once the window it came from closes, and silently
// when its place there is empty or holds another item.
void check_held_item(world::GuiState& gui, const ovrid_client::client::ClientState& snapshot);

// With the move list open and the view left narrower than 319.5 points: the move list closes when
// it was open before or a trade is open, else the NPC window and the social panels close.
void check_move_list_room(world::GuiState& gui, const paint::Rect& screen);

}  // namespace ovrid_gui::world
