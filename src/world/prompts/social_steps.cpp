/*
 * Connects the guild and friends windows to the social state: each step shows its window, then
 * hands the answer to a function that applies it and gives the action.
 */
#include "world/prompts/social_steps.hpp"

#include "friends/panel_actions.hpp"
#include "friends/windows.hpp"
#include "guild/dialog_flow.hpp"
#include "guild/windows.hpp"
#include "modals/modal.hpp"

namespace ovrid_gui::world::prompts {

std::optional<vocab::UserAction> guild_dialog_step(const PromptFrame& frame) {
  auto& dialog = frame.gui.social.guild_form;
  // Also called without a dialog, with null in its place.
  const guild::DialogAnswer answer = guild::show_dialog(dialog ? &*dialog : nullptr, frame.keys);
  std::optional<vocab::UserAction> action = guild::apply_master_answer(dialog, answer.master);
  // A form action replaces one from the master's answer.
  if (auto formed = guild::apply_form_answer(dialog, answer.form)) action = std::move(formed);
  return action;
}

std::optional<vocab::UserAction> friends_dialog_step(const PromptFrame& frame) {
  friends::FriendsPanel& panel = frame.gui.social;
  const friends::FriendsAnswer answer =
      friends::show_dialog(panel.letter_view ? &*panel.letter_view : nullptr, friends::MailView::of(frame.snapshot),
                           frame.own_zen(), frame.keys);
  return friends::apply_answer(panel, answer);
}

std::optional<vocab::UserAction> guild_leave_step(const PromptFrame& frame) {
  bool& asked = frame.gui.social.guild_leave_asked;
  // panel_list_requests clears this flag too once the player has no guild, and the window then
  // closes here.
  if (!asked) {
    modals::close_modal(guild::LEAVE_CONFIRM_ID);
    return std::nullopt;
  }
  // Bit 0 alone decides: 0x81 asks to dissolve, 0x80 to leave.
  const bool dissolve = (frame.snapshot.guild_status & 0x01) != 0;
  return guild::apply_leave_answer(asked, dissolve, guild::confirm_leave(dissolve, frame.keys));
}

}  // namespace ovrid_gui::world::prompts
