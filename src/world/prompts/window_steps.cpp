/*
 * Shows the small prompt windows, each driven by one field of the interface state. A step takes
 * its window down if the field is empty; otherwise it draws the window, clears the field once the
 * window is done and returns the action. What the player types lives in these fields, so it lasts
 * from frame to frame.
 */
#include "world/prompts/window_steps.hpp"

#include "figures/item_label.hpp"
#include "modals/amount_window.hpp"
#include "modals/message_box.hpp"
#include "modals/modal.hpp"
#include "modals/popup_menu.hpp"
#include "modals/sell_window.hpp"
#include "trade/zen_window.hpp"
#include "world/prompts/prompt_rules.hpp"

namespace ovrid_gui::world::prompts {

std::optional<vocab::UserAction> sell_step(const PromptFrame& frame) {
  world::GuiState& gui = frame.gui;
  if (!gui.dialogs.sell_prompt) {
    modals::close_modal(SELL_WINDOW_ID);
    return std::nullopt;
  }
  const npc::SellPrompt& prompt = *gui.dialogs.sell_prompt;
  const figures::ItemLabel label = figures::item_label(prompt.item, &frame.item_attrs);
  modals::SellAnswer answer;
  // The body passes its answer out through the captured variable, since show_modal returns only
  // the modal's own response. The answer keeps its defaults if the body doesn't run.
  const modals::ModalResponse response = modals::show_modal(SELL_WINDOW_ID, modals::SELL_WIDTH, frame.keys, [&] {
    answer = modals::sell_window(prompt.slot, {label.text, label.colour}, !gui.requests.shop_in_flight);
    return answer.done;
  });
  // Must come before the reset below: `prompt` refers into the field that the reset empties.
  if (answer.action) gui.requests.shop_in_flight = pending::ShopInFlight{pending::ShopRequest::Sell, prompt.slot};
  // A close reported by the modal itself ends the prompt as well, even without an answer from the
  // body.
  if (answer.done || response.close_test) gui.dialogs.sell_prompt.reset();
  return answer.action;
}

void message_box_step(const PromptFrame& frame) {
  auto& shown = frame.gui.dialogs.event_entry_answer;
  if (!shown) {
    modals::close_modal(MESSAGE_BOX_ID);
    return;
  }
  if (modals::message_box(MESSAGE_BOX_ID, shown->event_name, shown->text.value_or(std::string{}), frame.keys)) {
    shown.reset();
  }
}

std::optional<vocab::UserAction> trade_zen_step(const PromptFrame& frame) {
  auto& text = frame.gui.prompts.trade_zen_text;
  // Also guarantees that the snapshot's trade can be dereferenced below.
  if (text && !frame.snapshot.trade) text.reset();
  if (!text) {
    modals::close_modal(trade::ZEN_WINDOW_ID);
    return std::nullopt;
  }
  const trade::ZenAnswer answer =
      trade::zen_window(text->text, text->focus_request, frame.own_zen(), frame.snapshot.trade->our_zen, frame.keys);
  if (answer.done) {
    text.reset();
    // Played only when the window reports it is done; a trade that ends closes it silently.
    sound::enqueue_sound(frame.gui.audio, CLOSE_SOUND);
  }
  // The window can finish without an amount, and then no action is sent.
  if (!answer.confirmed) return std::nullopt;
  return vocab::UserAction::TradeZen{*answer.confirmed};
}

std::optional<vocab::UserAction> warehouse_amount_step(const PromptFrame& frame) {
  auto& amount = frame.gui.prompts.warehouse_amount;
  if (!amount) {
    modals::close_modal(WAREHOUSE_AMOUNT_ID);
    return std::nullopt;
  }
  // Kept apart from a balance of zero until the limits are worked out.
  const std::optional<std::uint32_t> kept =
      frame.snapshot.warehouse ? std::optional{frame.snapshot.warehouse->zen} : std::nullopt;
  const WarehouseAmountLimits limits = warehouse_amount_limits(amount->deposit, frame.own_zen(), kept);
  const modals::AmountInputs inputs{limits.heading, limits.source, limits.available, limits.maximum, amount->deposit};
  modals::AmountAnswer answer;
  const modals::ModalResponse response =
      modals::show_modal(WAREHOUSE_AMOUNT_ID, modals::AMOUNT_WIDTH, frame.keys, [&] {
        answer = modals::amount_window(inputs, amount->amount.text, amount->amount.focus_request, frame.keys);
        return answer.done;
      });
  // The answer is a separate object, so its action survives the reset of the field.
  if (answer.done || response.close_test) {
    amount.reset();
    sound::enqueue_sound(frame.gui.audio, CLOSE_SOUND);
  }
  return answer.action;
}

std::optional<vocab::UserAction> exit_menu_step(const PromptFrame& frame) {
  if (!frame.gui.prompts.exit_menu) {
    modals::close_modal(EXIT_MENU_ID);
    return std::nullopt;
  }
  const auto options = modals::exit_menu();
  modals::PopupAnswer answer = modals::popup_menu_content(EXIT_MENU_ID, options, frame.keys);
  // The menu's flag is cleared whether or not an option was chosen.
  if (answer.done) {
    frame.gui.prompts.exit_menu = false;
    sound::enqueue_sound(frame.gui.audio, CLOSE_SOUND);
  }
  return std::move(answer.action);
}

}  // namespace ovrid_gui::world::prompts
