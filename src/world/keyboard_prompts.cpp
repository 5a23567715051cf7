/*
 * Joins the open flags and set fields of effects, dialogs, social, trade and prompts in one
 * or-chain, which stops at the first open one and changes nothing.
 */
#include "world/keyboard_prompts.hpp"

namespace ovrid_gui::world {

bool keyboard_prompt_open(const GuiState& gui) {
  const modals::PromptWindows& p = gui.prompts;
  return gui.effects.events.square_event.entry_open || gui.effects.events.castle_event.entry_open ||
         gui.dialogs.event_entry_answer || gui.dialogs.sell_prompt || gui.social.guild_form ||
         gui.social.guild_leave_asked || gui.social.letter_view || gui.trade.request_name || p.trade_zen_text ||
         p.warehouse_amount || p.guild_inviter || p.party_inviter || p.friend_inviter;
}

}  // namespace ovrid_gui::world
