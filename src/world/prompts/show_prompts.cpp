/*
 * Runs the prompt steps one after another and returns at most one action. They share one frame, so
 * a change one step makes to the interface state or the keys is seen by those after it.
 */
#include "world/prompts/show_prompts.hpp"

#include "update/ui/update_prompts.hpp"
#include "world/prompts/event_steps.hpp"
#include "world/prompts/invitations.hpp"
#include "world/prompts/social_steps.hpp"
#include "world/prompts/window_steps.hpp"

namespace ovrid_gui::world::prompts {
namespace {

// The last answer of the frame wins.
void keep(std::optional<vocab::UserAction>& kept, std::optional<vocab::UserAction> offered) {
  // An empty offer leaves the kept action alone; otherwise each step without an answer would erase
  // an earlier one.
  if (offered) kept = std::move(offered);
}

}  // namespace

std::optional<vocab::UserAction> show_prompts(const PromptFrame& frame) {
  using modals::InviteKind;
  world::GuiState& gui = frame.gui;
  std::optional<vocab::UserAction> action;
  // Reordering the steps changes both which answer wins and which window gets to the shared keys
  // first.
  keep(action, sell_step(frame));
  // Can only be dismissed, so there is no action to keep.
  message_box_step(frame);
  keep(action, show_invitation(InviteKind::Trade, gui, frame.snapshot));
  keep(action, show_invitation(InviteKind::Guild, gui, frame.snapshot));
  keep(action, guild_dialog_step(frame));
  keep(action, show_invitation(InviteKind::Party, gui, frame.snapshot));
  keep(action, show_invitation(InviteKind::Friend, gui, frame.snapshot));
  keep(action, friends_dialog_step(frame));
  keep(action, update::show_restart_prompt(&gui.update));
  keep(action, guild_leave_step(frame));
  keep(action, trade_zen_step(frame));
  keep(action, warehouse_amount_step(frame));
  keep(action, exit_menu_step(frame));
  keep(action, castle_step(frame));
  keep(action, square_step(frame));
  return action;
}

}  // namespace ovrid_gui::world::prompts
