/*
 * Lays out the money window for one frame and reports what the player chose. The field edits the
 * caller's text, the check judges the edited text, and the buttons turn a valid amount into an
 * action, so these steps must keep their order.
 */
#include "modals/amount_window.hpp"

#include <imgui.h>

#include "modals/amount_field.hpp"
#include "modals/amounts.hpp"
#include "modals/widgets.hpp"
#include "panels/panel_painters.hpp"

namespace ovrid_gui::modals {

AmountAnswer amount_window(const AmountInputs& inputs, std::string& text, bool& focus_request,
                           input::FrameInput& keys) {
  AmountAnswer answer;
  label(inputs.heading);
  space(10);
  label(std::string(inputs.source) + "金币：" + panels::fmt_digit_groups(inputs.available));
  space(6);
  amount_field(text, focus_request);
  const AmountCheck check = check_transfer(text, inputs.source, inputs.available);
  // The line keeps its height without a message, so the buttons stay where they are.
  label(check.message.empty() ? std::string_view(" ") : check.message, RED);
  space(6);
  const bool enter = input::enter_pressed(keys);
  amount_buttons(inputs.maximum, check.amount, inputs.deposit, enter, text, answer);
  return answer;
}

void amount_buttons(std::uint32_t maximum, std::optional<std::uint32_t> valid, bool deposit, bool enter,
                    std::string& text, AmountAnswer& answer) {
  // Enter confirms only with a valid amount, which also guards the dereference of valid below.
  if (button("确定", valid.has_value()) || (enter && valid)) {
    answer.action = vocab::UserAction::WarehouseZen{*valid, deposit};
    answer.done = true;
  }
  ImGui::SameLine();
  // Only fills the field, which has already been drawn, so the new amount is checked and shown
  // from the next frame on.
  if (button("全部", maximum != 0)) text = std::to_string(maximum);
  ImGui::SameLine();
  if (button("取消")) answer.done = true;
}

}  // namespace ovrid_gui::modals
