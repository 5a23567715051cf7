#pragma once
// The input side of the bars the world view paints: clicks on the Q, W and E slots and on the
// party and summon bars, the tooltips of the summons' life and of the buff icons, and the player
// menu over a clicked player, painted and run here. Runs inside the world view's window once the
// bars are laid out; returns the frame's last action.

#include <array>
#include <optional>
#include <span>

#include "world/gui_state.hpp"
#include "vocab/user_action.hpp"
#include "world/bars/bar_rules.hpp"

namespace ovrid_gui::world::bars {

// A buff icon beside a summon's bar: the summon's buff at `index`.
struct SummonBuffIcon {
  Rect rect;
  ovrid_client::ObjectId summon = 0;
  std::uint64_t index = 0;
};

struct BarLayout {
  std::array<Rect, 3> quick_slots{};
  std::span<const Rect> party_rows{};
  std::span<const BarPartyRow> party{};  // rows beyond the shorter list are ignored
  std::span<const Rect> summon_rows{};
  std::span<const SummonBarEntry> summons{};  // likewise
  std::span<const Rect> own_buff_icons{};   // own buff i in icon i
  std::span<const SummonBuffIcon> summon_buff_icons{};
  Rect area{};  // the world view, for the player menu
};

[[nodiscard]] std::optional<vocab::UserAction> show_bars(const ovrid_client::client::ClientState& snapshot, world::GuiState& gui,
                                                       const BarLayout& layout);

}  // namespace ovrid_gui::world::bars
