#include "world/prompts/invitations.hpp"

#include "modals/invite_window.hpp"

namespace ovrid_gui::world::prompts {

namespace {

void ask(modals::InviteKind kind, const std::optional<std::string>& pending, std::optional<std::string>& remembered,
         bool suppress, std::optional<app::UserAction>& action) {
  const modals::ModalAnswer answer = modals::show_invite(pending, remembered, suppress, kind);
  if (answer != modals::ModalAnswer::None) action = modals::invite_action(kind, answer == modals::ModalAnswer::Confirmed);
}

void ask_forgetting(modals::InviteKind kind, const std::optional<std::string>& pending,
                    std::optional<std::string>& remembered, bool suppress, std::optional<app::UserAction>& action) {
  if (!pending) remembered.reset();
  ask(kind, pending, remembered, suppress, action);
}

}  // namespace

std::optional<app::UserAction> show_invitations(app::GuiState& gui, const ovrid_client::client::ClientState& snapshot) {
  const bool suppress = gui.stay.leaving;
  std::optional<app::UserAction> action;
  ask(modals::InviteKind::Trade, snapshot.trade_asker, gui.trade.request_name, suppress, action);
  ask_forgetting(modals::InviteKind::Guild, snapshot.guild_asker, gui.prompts.guild_inviter, suppress, action);
  ask_forgetting(modals::InviteKind::Party, snapshot.party_inviter, gui.prompts.party_inviter, suppress, action);
  ask_forgetting(modals::InviteKind::Friend, snapshot.friend_asker, gui.prompts.friend_inviter, suppress, action);
  return action;
}

}  // namespace ovrid_gui::world::prompts
