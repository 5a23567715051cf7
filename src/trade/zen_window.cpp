/*
 * Runs the zen amount window one frame at a time. The body computes the maximum, draws the field,
 * checks its text and hands the check to the buttons, which fill the answer. Only the text and the
 * focus flag, both the caller's, last from frame to frame.
 */
#include "trade/zen_window.hpp"

#include <imgui.h>

#include <algorithm>
#include <limits>

#include "modals/amount_field.hpp"
#include "modals/modal.hpp"
#include "modals/widgets.hpp"
#include "panels/panel_painters.hpp"

namespace ovrid_gui::trade {

std::uint32_t zen_maximum(std::uint32_t own_zen, std::uint32_t in_trade) {
  // Added in 64 bits: 4,000,000,000 + 500,000,000 would wrap to 205,032,704 in 32. The cap makes
  // the narrowing below lossless.
  const std::uint64_t sum = std::uint64_t{own_zen} + in_trade;
  return static_cast<std::uint32_t>(std::min<std::uint64_t>(sum, MAX_TRADE_ZEN));
}

modals::AmountCheck check_trade_zen(std::string_view digits, std::uint32_t maximum) {
  const auto first = digits.find_first_not_of('0');
  // Both an empty field and "000" end here as a valid 0, while "007" is parsed as "7".
  if (first == std::string_view::npos) return {0, {}};
  const auto value = modals::parse_digits(digits.substr(first));
  if (!value || *value > maximum) return {std::nullopt, "金币不够"};
  return {*value, {}};
}

ZenAnswer zen_window_body(std::string& text, bool& focus_request, std::uint32_t own_zen, std::uint32_t in_trade,
                          input::FrameInput& keys) {
  ZenAnswer answer;
  const std::uint32_t maximum = zen_maximum(own_zen, in_trade);
  modals::label("交易金币");
  modals::space(10);
  modals::label("最多可以放入：" + panels::fmt_digit_groups(maximum));
  modals::space(6);
  modals::amount_field(text, focus_request);
  const modals::AmountCheck check = check_trade_zen(text, maximum);
  // A blank stands in for a missing message, so the row is drawn either way.
  modals::label(check.message.empty() ? std::string_view(" ") : check.message, modals::RED);
  modals::space(6);
  const bool enter = input::enter_pressed(keys);
  zen_buttons(check, maximum, enter, text, answer);
  return answer;
}

void zen_buttons(const modals::AmountCheck& check, std::uint32_t maximum, bool enter, std::string& text,
                 ZenAnswer& answer) {
  const bool valid = check.message.empty();
  if (modals::button("确定", valid) || (enter && valid)) {
    answer.confirmed = check.amount;
    answer.done = true;
  }
  ImGui::SameLine();
  // This only fills the field; the new text is checked in the next frame, and the window stays
  // open.
  if (modals::button("全部", maximum != 0)) text = std::to_string(maximum);
  ImGui::SameLine();
  // Leaves `confirmed` empty, which is how the caller tells cancelling from confirming 0.
  if (modals::button("取消")) answer.done = true;
}

ZenAnswer zen_window(std::string& text, bool& focus_request, std::uint32_t own_zen, std::uint32_t in_trade,
                     input::FrameInput& keys) {
  ZenAnswer answer;
  const modals::ModalResponse response = modals::show_modal(ZEN_WINDOW_ID, ZEN_WIDTH, keys, [&] {
    answer = zen_window_body(text, focus_request, own_zen, in_trade, keys);
    return answer.done;
  });
  // Sets `done` alone, so an amount confirmed in the same frame is kept.
  if (response.close_test) answer.done = true;
  return answer;
}

}  // namespace ovrid_gui::trade
