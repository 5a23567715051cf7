#pragma once
// The warehouse money window: how much zen to put in ("存钱") or take out ("取钱").

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "vocab/user_action.hpp"
#include "input/frame_input.hpp"

namespace ovrid_gui::modals {

inline constexpr float AMOUNT_WIDTH = 280;

// What the caller owns while the window is open.
struct AmountInputs {
  std::string_view heading;  // "存钱" or "取钱"
  std::string_view source;   // "身上" or "仓库"
  std::uint32_t available = 0;
  std::uint32_t maximum = 0;  // min(available, MAX_TRANSFER)
  bool deposit = false;
};

struct AmountAnswer {
  std::optional<vocab::UserAction> action;  // the amount to move, as UserAction::WarehouseZen
  bool done = false;                      // the window closes
  friend bool operator==(const AmountAnswer&, const AmountAnswer&) = default;
};

[[nodiscard]] AmountAnswer amount_window(const AmountInputs& inputs, std::string& text, bool& focus_request,
                                         input::FrameInput& keys);
// `maximum` and `valid` from the window; fills `answer`, may replace `text`.
void amount_buttons(std::uint32_t maximum, std::optional<std::uint32_t> valid, bool deposit, bool enter,
                    std::string& text, AmountAnswer& answer);

}  // namespace ovrid_gui::modals
