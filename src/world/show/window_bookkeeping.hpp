#pragma once
// The world frame's bookkeeping around its one action: the trade keeps the inventory open, the
// open windows play their sounds when the set changes, the social lists are asked for as their
// windows open, Space picks up the nearest ground item, a move command waits while moving is
// blocked, and a trade cancel goes at most once in 3 s. `ActionChoice` keeps the frame's
// candidate: a later source replaces an earlier one.

#include <chrono>
#include <optional>
#include <string_view>
#include <utility>

#include "world/gui_state.hpp"
#include "vocab/user_action.hpp"

namespace ovrid_gui::world::show {
using ovrid_client::client::ClientState;
}

namespace ovrid_gui::world::show {

inline constexpr std::chrono::seconds TRADE_CANCEL_GAP{3};

class ActionChoice {
 public:
  void offer(std::optional<vocab::UserAction> candidate) {
    if (candidate) kept_ = std::move(candidate);
  }
  void drop() { kept_.reset(); }
  [[nodiscard]] const std::optional<vocab::UserAction>& kept() const { return kept_; }
  [[nodiscard]] std::optional<vocab::UserAction> take() { return std::exchange(kept_, std::nullopt); }

 private:
  std::optional<vocab::UserAction> kept_;
};

// Closing the inventory during a trade reopens it and asks for the trade's cancel: true then.
[[nodiscard]] bool keep_inventory_in_trade(world::GuiState& gui);

// The list requests of this frame, the first of party, guild members, friends and letters.
[[nodiscard]] std::optional<vocab::UserAction> list_request(world::GuiState& gui, const ClientState& snapshot,
                                                          bool party_opened);

[[nodiscard]] world::WindowSet window_set(const world::GuiState& gui);
// Remembers a changed set and plays the click and the window sound.
void window_sounds(world::GuiState& gui);

struct PickUpChoice {
  std::optional<vocab::UserAction> action;
  bool refused = false;  // the frame's kept candidate goes too
};
// Space: the nearest ground item by squared tile distance, the earlier one on a tie.
[[nodiscard]] PickUpChoice pick_up_nearest(world::GuiState& gui, const ClientState& snapshot,
                                           ovrid_client::region::TilePos own);

// A chat line that moves the character (`moves` tells whether the line of a Say does) is refused
// while moving is blocked: then none, and the kept candidate stays.
[[nodiscard]] std::optional<vocab::UserAction> refuse_move_command(world::GuiState& gui, const ClientState& snapshot,
                                                                 std::optional<vocab::UserAction> chat,
                                                                 bool (*moves)(std::string_view line));

// The cancel when it was asked for, a trade is open and none went in the last 3 s.
[[nodiscard]] std::optional<vocab::UserAction> trade_cancel(world::GuiState& gui, bool asked, world::Instant now);

}  // namespace ovrid_gui::world::show
