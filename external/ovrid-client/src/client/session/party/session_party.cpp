// The commands of trading, the party and the guild: the dispatch, and the party's own commands.

#include <algorithm>
#include <utility>

#include "session/party/party_steps.hpp"

namespace ovrid_client::client {
namespace {

using party::C;
using party::RequestBody;
using proto::FrameKind;

// Party commands other than the removals, which go through Session::send_party_removal.
asio::awaitable<Step> party_request(Session& session, C::PartyRequest command) {
  // The server judges whom we may invite; nothing is checked here.
  RequestBody body = proto::msg::build_party_request(command.player);
  co_return co_await write_then_answer(session, FrameKind::C3, std::move(body), std::move(command.reply));
}

asio::awaitable<Step> party_answer(Session& session, C::PartyAnswer command) {
  // The invitation is used up whatever the answer.
  if (!std::exchange(session.in_world()->world->party_inviter, std::nullopt)) {
    refuse(command.reply, PartyError{PartyError::NoInvitation});
    co_return std::nullopt;
  }
  session.publish_snapshot();
  RequestBody body = proto::msg::build_party_answer(command.accept);
  co_return co_await write_then_answer(session, FrameKind::C3, std::move(body), std::move(command.reply));
}

}  // namespace

asio::awaitable<Step> Session::handle_party_command(ClientCommand command) {
  if (!in_world()) {
    refuse_without_session(std::move(command));
    co_return std::nullopt;
  }
  if (auto* c = command.get_if<C::TradeRequest>()) co_return co_await party::trade_request(*this, std::move(*c));
  if (auto* c = command.get_if<C::TradeAnswer>()) co_return co_await party::trade_answer(*this, std::move(*c));
  if (auto* c = command.get_if<C::TradeZen>()) co_return co_await party::trade_zen(*this, std::move(*c));
  if (auto* c = command.get_if<C::TradeOk>()) co_return co_await party::trade_ok(*this, std::move(*c));
  if (auto* c = command.get_if<C::TradeCancel>()) co_return co_await party::trade_cancel(*this, std::move(*c));
  if (auto* c = command.get_if<C::GuildMasterAnswer>()) {
    co_return co_await party::guild_master_answer(*this, std::move(*c));
  }
  if (auto* c = command.get_if<C::CreateGuild>()) co_return co_await party::create_guild(*this, std::move(*c));
  if (auto* c = command.get_if<C::GuildJoinRequest>()) {
    co_return co_await party::guild_join_request(*this, std::move(*c));
  }
  if (auto* c = command.get_if<C::GuildJoinAnswer>()) {
    co_return co_await party::guild_join_answer(*this, std::move(*c));
  }
  if (auto* c = command.get_if<C::GuildMembers>()) {
    RequestBody body = proto::msg::build_guild_members_request();
    co_return co_await write_then_answer(*this, FrameKind::C1, std::move(body), std::move(c->reply));
  }
  if (auto* c = command.get_if<C::PartyRequest>()) co_return co_await party_request(*this, std::move(*c));
  if (auto* c = command.get_if<C::PartyAnswer>()) co_return co_await party_answer(*this, std::move(*c));
  if (auto* c = command.get_if<C::PartyList>()) {
    RequestBody body = proto::msg::build_party_list_request();
    co_return co_await write_then_answer(*this, FrameKind::C1, std::move(body), std::move(c->reply));
  }
  if (auto* c = command.get_if<C::LeaveParty>()) co_return co_await send_party_removal(std::nullopt, std::move(c->reply));
  if (auto* c = command.get_if<C::KickPartyMember>()) {
    co_return co_await send_party_removal(std::move(c->name), std::move(c->reply));
  }
  // The routing sends nothing else here; answer rather than drop, should that change.
  refuse_without_session(std::move(command));
  co_return std::nullopt;
}

asio::awaitable<Step> Session::send_party_removal(std::optional<std::string> member,
                                                  ReplySender<void, PartyError> reply) {
  const auto& list = in_world()->world->party;
  const auto index_of = [&list](std::string_view name) {
    return static_cast<std::size_t>(
        std::ranges::find(list, name, &proto::msg::PartyMember::name) - list.begin());
  };
  const std::size_t own = index_of(in_world()->world->own_name);
  if (own == list.size()) {
    refuse(reply, PartyError{PartyError::NotInParty});
    co_return std::nullopt;
  }
  std::size_t removed = own;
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
  co_return co_await write_then_answer(*this, FrameKind::C1, std::move(body), std::move(reply));
}

}  // namespace ovrid_client::client
