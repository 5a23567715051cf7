#pragma once
// The world frame's side-panel steps: the boxes' verdict and the pass that paints the open
// windows, then the click areas over their buttons, lists and the move list, with what their
// clicks ask of the prompt windows and the friends panel.

#include <optional>

#include "world/gui_state.hpp"
#include "vocab/user_action.hpp"
#include "mix/evaluate.hpp"
#include "ovrid_client/client/snapshot.hpp"
#include "ovrid_client/data/item_attrs.hpp"
#include "paint/painter.hpp"
#include "world/buttons/move_list.hpp"
#include "world/buttons/show_panel_buttons.hpp"
#include "world/layout.hpp"
#include "world/item_windows/item_slot_layout.hpp"

namespace ovrid_gui::world::side {

// The move list's rows end above the chat strip, so that its close bar stays in sight.
[[nodiscard]] std::optional<buttons::MoveListLayout> move_list_of(const ScreenLayout& layout);

struct SideStep {
  const ScreenLayout& layout;
  const ovrid_client::client::ClientState& snapshot;
  const world::GuiState& gui;
  const world::item_windows::ItemWindowSlots& slots;
  const ovrid_client::data::ItemAttrs& attrs;
  panels::Pointer pointer;
  world::Instant now;
};

// Evaluates the boxes and paints the open windows; the verdict goes on to the buttons.
[[nodiscard]] mix::MixState paint_side(paint::Painter& painter, const SideStep& step);

// The party panel's rows that carry a leave or kick button, and the character panel's plus boxes.
[[nodiscard]] std::vector<buttons::PartyButton> party_buttons(const ScreenLayout& layout,
                                                              const ovrid_client::client::ClientState& snapshot);
[[nodiscard]] std::vector<buttons::StatButton> stat_buttons(const ScreenLayout& layout,
                                                            const ovrid_client::client::ClientState& snapshot);

struct PanelClicks {
  std::optional<vocab::UserAction> action;
  bool trade_cancel = false;
  std::optional<vocab::UserAction> move_command;  // waits for the chat line's step
};

// The panel buttons over the frame's panels, through `sense`; the windows they ask for are
// opened in `gui`.
[[nodiscard]] PanelClicks press_panel_buttons(buttons::ButtonSense& sense, const ScreenLayout& layout,
                                              const ovrid_client::client::ClientState& snapshot,
                                              const mix::MixState& mix, world::GuiState& gui);

// The toolkit's side: the panel buttons, the friends and guild lists and the move list.
[[nodiscard]] PanelClicks show_side_clicks(const ScreenLayout& layout,
                                           const ovrid_client::client::ClientState& snapshot,
                                           const mix::MixState& mix, world::GuiState& gui);

}  // namespace ovrid_gui::world::side
