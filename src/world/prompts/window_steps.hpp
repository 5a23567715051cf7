#pragma once
// The prompt layer's small windows: the sale question, the message box, the trade's and the
// warehouse's zen amounts and the exit menu. Each shows while its field of the interface state
// says so, and its closing clears that field; a window whose field went is taken down.

#include <optional>

#include "vocab/user_action.hpp"
#include "world/prompts/prompt_frame.hpp"

namespace ovrid_gui::world::prompts {

inline constexpr const char* SELL_WINDOW_ID = "##sell";
inline constexpr const char* MESSAGE_BOX_ID = "##event-entry-answer";
inline constexpr const char* WAREHOUSE_AMOUNT_ID = "##warehouse-amount";
inline constexpr const char* EXIT_MENU_ID = "##exit-menu";

// A sale marks the shop as waiting for its answer.
[[nodiscard]] std::optional<vocab::UserAction> sell_step(const PromptFrame& frame);
void message_box_step(const PromptFrame& frame);
// Only while a trade is open: the text of a trade that closed is dropped.
[[nodiscard]] std::optional<vocab::UserAction> trade_zen_step(const PromptFrame& frame);
[[nodiscard]] std::optional<vocab::UserAction> warehouse_amount_step(const PromptFrame& frame);
[[nodiscard]] std::optional<vocab::UserAction> exit_menu_step(const PromptFrame& frame);

}  // namespace ovrid_gui::world::prompts
