#pragma once
// The question before an item is sold to a shop.

#include <cstdint>
#include <optional>
#include <string_view>

#include "vocab/user_action.hpp"
#include "paint/colour.hpp"

namespace ovrid_gui::modals {

inline constexpr float SELL_WIDTH = 320;

// The item's display name and name colour, as its ground label shows them.
struct ItemLabel {
  std::string_view name;
  paint::Colour colour;
};

struct SellAnswer {
  std::optional<vocab::UserAction> action;  // UserAction::Sell of the slot
  bool done = false;
  friend bool operator==(const SellAnswer&, const SellAnswer&) = default;
};

// `shop_idle`: no buy or sale waits for the shop's answer; only then may "出售" be clicked. The
// caller marks the sale as waiting when the action leaves.
[[nodiscard]] SellAnswer sell_window(std::uint8_t slot, const ItemLabel& item, bool shop_idle);
void sell_question(const ItemLabel& item);
void sell_buttons(std::uint8_t slot, bool shop_idle, SellAnswer& answer);

}  // namespace ovrid_gui::modals
