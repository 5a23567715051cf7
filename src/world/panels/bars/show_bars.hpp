#pragma once
// The input side of the bars the world view paints: clicks on the Q, W and E slots and on the
// party bar, and the player menu over a clicked player, painted and run here. Runs inside the
// world view's window once the bars are laid out; returns the frame's last action.

#include <array>
#include <optional>
#include <span>

#include "app/gui_state.hpp"
#include "app/user_action.hpp"
#include "world/panels/bars/bar_rules.hpp"

namespace ovrid_gui::world::panels {

struct BarLayout {
  std::array<Rect, 3> quick_slots{};
  std::span<const Rect> party_rows;
  std::span<const PartyRow> party;  // rows beyond the shorter list are ignored
  Rect area;                        // the world view, for the player menu
};

[[nodiscard]] std::optional<app::UserAction> show_bars(const ovrid_client::client::ClientState& snapshot, app::GuiState& gui,
                                                       const BarLayout& layout);

}  // namespace ovrid_gui::world::panels
