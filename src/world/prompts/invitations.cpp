/*
 * Shows one kind of invitation and turns its answer into an action. The kind first selects a pair
 * of fields, the request in the snapshot and the remembered inviter in the interface state, and
 * the rest of the flow is shared.
 */
#include "world/prompts/invitations.hpp"

namespace ovrid_gui::world::prompts {
namespace {

using modals::InviteKind;

// Only references, so it must not outlive the snapshot and the interface state.
struct Invitation {
  const std::optional<std::string>& pending;
  std::optional<std::string>& remembered;
};

Invitation invitation(InviteKind kind, world::GuiState& gui, const ovrid_client::client::ClientState& snapshot) {
  switch (kind) {
    case InviteKind::Trade: return {snapshot.trade_asker, gui.trade.request_name};
    case InviteKind::Guild: return {snapshot.guild_asker, gui.prompts.guild_inviter};
    case InviteKind::Party: return {snapshot.party_inviter, gui.prompts.party_inviter};
    case InviteKind::Friend: return {snapshot.friend_asker, gui.prompts.friend_inviter};
  }
  // Reached only by a value outside the enum.
  return {snapshot.trade_asker, gui.trade.request_name};
}

}  // namespace

std::optional<vocab::UserAction> show_invitation(InviteKind kind, world::GuiState& gui,
                                               const ovrid_client::client::ClientState& snapshot) {
  const Invitation asked = invitation(kind, gui, snapshot);
  // Done before the window is shown, so a later request from the same player isn't taken for an
  // answered one.
  if (kind != InviteKind::Trade && !asked.pending) asked.remembered.reset();
  const modals::ModalAnswer answer = modals::show_invite(asked.pending, asked.remembered, gui.stay.leaving, kind);
  if (answer == modals::ModalAnswer::None) return std::nullopt;
  return modals::invite_action(kind, answer == modals::ModalAnswer::Confirmed);
}

}  // namespace ovrid_gui::world::prompts
