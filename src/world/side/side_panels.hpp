#pragma once
// The open item and social windows of the game screen in one pass, in their fixed order:
// inventory, warehouse, shop, trainer, NPC box, trade, move list, character, party, guild,
// friends. Each window is drawn by its own painter; this pass only picks what each one shows.

#include <cstdint>
#include <optional>

#include "world/gui_state.hpp"
#include "mix/evaluate.hpp"
#include "npc/open_window.hpp"
#include "ovrid_client/client/snapshot.hpp"
#include "ovrid_client/data/item_attrs.hpp"
#include "paint/painter.hpp"
#include "world/buttons/move_list.hpp"
#include "world/layout.hpp"
#include "panels/item_panels/npc_box_panels.hpp"
#include "world/item_windows/item_slot_layout.hpp"

namespace ovrid_gui::world::side {

// What the mixing rules read of the frame: the open window's box, the hand, the waiting request
// and whether the trade has settled.
[[nodiscard]] mix::MixInputs mix_inputs(const ovrid_client::client::ClientState& snapshot, const world::GuiState& gui,
                                        world::Instant now);

// The harmony NPC kind of the open box window; 255 for the goblin's mix box.
[[nodiscard]] std::uint8_t harmony_kind(const std::optional<npc::OpenNpcWindow>& window);

// The answer to the box's last request while the window still shows it.
[[nodiscard]] std::optional<mix::BoxOutcome> box_outcome(const world::GuiState& gui);

struct SidePanelsFrame {
  const ScreenLayout& layout;
  const ovrid_client::client::ClientState& snapshot;
  const world::GuiState& gui;
  const world::item_windows::ItemWindowSlots& slots;
  const mix::MixState& mix;
  const ovrid_client::data::ItemAttrs& attrs;
  std::optional<buttons::MoveListLayout> move_list;  // while the move list is open
  panels::Pointer pointer;
};

void paint_side_panels(paint::Painter& painter, const SidePanelsFrame& frame);

}  // namespace ovrid_gui::world::side
