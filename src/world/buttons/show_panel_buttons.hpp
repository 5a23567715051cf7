#pragma once
// The input side of the side panels' painted buttons: one click area with a fixed id over each
// button that may act this frame, and what its click changes. Windows that the prompt layer
// shows (trade zen, warehouse money, the friends dialogs) are asked for in the result; the caller
// opens them.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "world/gui_state.hpp"
#include "vocab/user_action.hpp"
#include "mix/evaluate.hpp"
#include "world/buttons/panel_buttons.hpp"
#include "world/layout.hpp"

namespace ovrid_gui::world::buttons {

// Where the frame's clicks are sensed: a click area with the id (and index) over the rect, true
// on a primary click. `hand` asks for the pointing hand while the area is hovered.
class ButtonSense {
 public:
  virtual ~ButtonSense() = default;
  virtual bool clicked(const paint::Rect& rect, std::string_view id, int index = 0, bool hand = false) = 0;
  // A hover text for the area sensed last.
  virtual void tooltip(std::string_view text) = 0;
};

struct PartyButton {
  paint::Rect row;  // the party panel's member row that carries a button
  bool own = false;
  std::string name;
};

struct StatButton {
  std::uint8_t stat = 0;
  paint::Rect rect;
};

struct PanelButtonsFrame {
  const ScreenLayout& layout;
  const ovrid_client::client::ClientState& snapshot;
  const mix::MixState& mix;
  std::uint8_t harmony_kind = GOBLIN_BOX;
  std::span<const PartyButton> party;
  std::span<const StatButton> stats;  // the character panel's, while it shows them
};

struct WarehouseAmountRequest {
  bool deposit = false;
  friend bool operator==(const WarehouseAmountRequest&, const WarehouseAmountRequest&) = default;
};

struct PanelButtonsResult {
  std::optional<vocab::UserAction> action;  // the last one raised wins
  bool trade_cancel = false;              // the world view cancels the trade
  std::optional<std::string> trade_zen;   // open the trade zen window with this text
  std::optional<WarehouseAmountRequest> warehouse_amount;
  std::optional<FriendsButton> friends_button;
};

[[nodiscard]] PanelButtonsResult show_panel_buttons(ButtonSense& sense, const PanelButtonsFrame& frame,
                                                    world::GuiState& gui);

// The toolkit's click areas, laid in the current window.
class ToolkitButtons final : public ButtonSense {
 public:
  bool clicked(const paint::Rect& rect, std::string_view id, int index, bool hand) override;
  void tooltip(std::string_view text) override;

 private:
  bool last_hovered_ = false;
};

}  // namespace ovrid_gui::world::buttons
