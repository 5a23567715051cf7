#pragma once
// The small windows over the world: the typed amounts, the exit menu and the invitations.

#include <optional>
#include <string>

namespace ovrid_gui::modals {

// A typed amount; the field takes the keyboard in the frame after the window opens.
struct AmountText {
  std::string text;
  bool focus_request = true;
  friend bool operator==(const AmountText&, const AmountText&) = default;
};

struct WarehouseAmount {
  AmountText amount;
  bool deposit = false;  // else a withdrawal
  friend bool operator==(const WarehouseAmount&, const WarehouseAmount&) = default;
};

// Each window is open while its member is (the sale's question and the trade request have
// owners of their own); the inviters are the ones last answered, so one request is asked once.
struct PromptWindows {
  std::optional<AmountText> trade_zen_text;
  std::optional<WarehouseAmount> warehouse_amount;
  bool exit_menu = false;
  std::optional<std::string> guild_inviter;
  std::optional<std::string> party_inviter;
  std::optional<std::string> friend_inviter;
};

}  // namespace ovrid_gui::modals
