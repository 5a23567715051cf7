// The party's own commands.

#include <algorithm>
#include <utility>

#include "session/party/party_steps.hpp"

namespace ovrid_client::client {
namespace {

using party::C;
using party::RequestBody;
using proto::FrameKind;

// Serves both leaving and kicking, since the server is told only a position in the party list. In
// a party of A, B, C, B leaving sends 1, and A kicking C sends 2.
asio::awaitable<Step> send_party_removal(Session& session, std::optional<std::string> member,
                                         ReplySender<void, PartyError> reply) {
  const auto& list = session.in_world()->world->party;
  // A name that is not in the list gives list.size(), which the checks below use as "not found".
  // Nothing suspends between these lookups and building the body, so the position fits the list it
  // was read from.
  const auto index_of = [&list](std::string_view name) {
    return static_cast<std::size_t>(
        std::ranges::find(list, name, &proto::msg::PartyMember::name) - list.begin());
  };
  const std::size_t own = index_of(session.in_world()->world->own_name);
  // An empty party ends here too, as both sides are then 0.
  if (own == list.size()) {
    refuse(reply, PartyError{PartyError::NotInParty});
    co_return std::nullopt;
  }
  std::size_t removed = own;
  // Without a name the removed position stays our own, so the leader may leave with 0 although
  // kicking 0 is refused.
  if (member) {
    // Only the leader, the first member, removes others; the leader never removes itself.
    if (own != 0) {
      refuse(reply, PartyError{PartyError::NotLeader});
      co_return std::nullopt;
    }
    removed = index_of(*member);
    if (removed == 0 || removed == list.size()) {
      refuse(reply, PartyError{PartyError::NoSuchMember});
      co_return std::nullopt;
    }
  }
  RequestBody body = proto::msg::build_party_removal(static_cast<std::uint8_t>(removed));
  co_return co_await write_then_answer(session, FrameKind::C1, std::move(body), std::move(reply));
}

}  // namespace

asio::awaitable<Step> party::run(Session& session, InWorld&, C::PartyRequest command) {
  // The server judges whom we may invite; nothing is checked here.
  RequestBody body = proto::msg::build_party_request(command.player);
  co_return co_await write_then_answer(session, FrameKind::C3, std::move(body), std::move(command.reply));
}

// Needs an inviter stored by PartyInvite; without one nothing is sent.
asio::awaitable<Step> party::run(Session& session, InWorld& in, C::PartyAnswer command) {
  // The invitation is used up whatever the answer.
  if (!std::exchange(in.world->party_inviter, std::nullopt)) {
    refuse(command.reply, PartyError{PartyError::NoInvitation});
    co_return std::nullopt;
  }
  session.publish_snapshot();
  RequestBody body = proto::msg::build_party_answer(command.accept);
  co_return co_await write_then_answer(session, FrameKind::C3, std::move(body), std::move(command.reply));
}

// The members arrive later as a PartyList message; the reply reports only the sending.
asio::awaitable<Step> party::run(Session& session, InWorld&, C::PartyList command) {
  RequestBody body = proto::msg::build_party_list_request();
  co_return co_await write_then_answer(session, FrameKind::C1, std::move(body), std::move(command.reply));
}

// Returns the coroutine without awaiting it. The reply is moved into a by-value parameter, so it
// lives on in that coroutine after this function returns.
asio::awaitable<Step> party::run(Session& session, InWorld&, C::LeaveParty command) {
  return send_party_removal(session, std::nullopt, std::move(command.reply));
}

asio::awaitable<Step> party::run(Session& session, InWorld&, C::KickPartyMember command) {
  return send_party_removal(session, std::move(command.name), std::move(command.reply));
}

}  // namespace ovrid_client::client
