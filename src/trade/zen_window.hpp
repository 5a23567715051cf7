#pragma once
// How much zen to put into the open trade. The text buffer is the caller's; its presence means the
// window is open.

#include <cstdint>
#include <optional>
#include <string>

#include "input/frame_input.hpp"
#include "modals/amounts.hpp"

namespace ovrid_gui::trade {

inline constexpr float ZEN_WIDTH = 280;
inline constexpr const char* ZEN_WINDOW_ID = "trade-zen";
// The most zen one trade carries.
inline constexpr std::uint32_t MAX_TRADE_ZEN = 2'120'000'000;

// Own zen plus the zen already in the trade, saturating, then capped at MAX_TRADE_ZEN.
[[nodiscard]] std::uint32_t zen_maximum(std::uint32_t own_zen, std::uint32_t in_trade);
// Digits against the maximum: leading zeros skipped, nothing left is 0 and valid.
[[nodiscard]] modals::AmountCheck check_trade_zen(std::string_view digits, std::uint32_t maximum);

struct ZenAnswer {
  std::optional<std::uint32_t> confirmed;
  bool done = false;
  friend bool operator==(const ZenAnswer&, const ZenAnswer&) = default;
};

// The modal; `done` also follows its close test.
[[nodiscard]] ZenAnswer zen_window(std::string& text, bool& focus_request, std::uint32_t own_zen,
                                   std::uint32_t in_trade, input::FrameInput& keys);
[[nodiscard]] ZenAnswer zen_window_body(std::string& text, bool& focus_request, std::uint32_t own_zen,
                                        std::uint32_t in_trade, input::FrameInput& keys);
void zen_buttons(const modals::AmountCheck& check, std::uint32_t maximum, bool enter, std::string& text,
                 ZenAnswer& answer);

}  // namespace ovrid_gui::trade
