/*
 * Draws the question before a sale and collects the buttons' result in one SellAnswer, which
 * sell_window creates and sell_buttons fills.
 */
#include "modals/sell_window.hpp"

#include <imgui.h>

#include "modals/widgets.hpp"

namespace ovrid_gui::modals {

SellAnswer sell_window(std::uint8_t slot, const ItemLabel& item, bool shop_idle) {
  SellAnswer answer;
  label("出售物品");
  space(10);
  sell_question(item);
  label("商店几乎不付钱，卖出后无法找回。", RED);
  space(12);
  sell_buttons(slot, shop_idle, answer);
  return answer;
}

void sell_question(const ItemLabel& item) {
  label("确定要卖掉");
  // Zero spacing joins the three labels into one sentence.
  ImGui::SameLine(0, 0);
  strong_label(item.name, item.colour);
  ImGui::SameLine(0, 0);
  label("吗？");
}

void sell_buttons(std::uint8_t slot, bool shop_idle, SellAnswer& answer) {
  if (button("出售", shop_idle)) {
    answer.action = vocab::UserAction::Sell{slot};
    answer.done = true;
  }
  ImGui::SameLine();
  // Cancelling leaves `action` empty, so `done` alone means no sale.
  if (button("取消")) answer.done = true;
}

}  // namespace ovrid_gui::modals
