/*
 * Declares what the session does for trades, guilds and the party: `run` carries out a command and
 * `on` takes in a server message, told apart by their parameter types. Both take the InWorld
 * state, so the caller must already be in the world, and these commands need no such check of
 * their own. The message route finds the `on` overloads by type, so in another state they do not
 * match. A handler returning a Step can await writes and end the session; a void one is finished
 * when it returns.
 */
#pragma once
// Trading, the party and the guild: their commands and messages, in the world only.

#include <string>
#include <utility>

#include <asio/awaitable.hpp>

#include "session/request_steps.hpp"

namespace ovrid_client::client::party {

using proto::msg::RequestBody;
using proto::msg::ServerMessage;
using C = ClientCommand;
using M = ServerMessage;
using InWorld = SessionState::InWorld;

using proto::FrameKind;

// The player's name when the player is in view, else "#" and the id in decimal.
[[nodiscard]] std::string name_or_id(const world::World& world, ObjectId id);

// --- trade (session_trade.cpp)
[[nodiscard]] asio::awaitable<Step> run(Session& session, InWorld& in, C::TradeRequest command);
// The command comes by value and lives in the coroutine, but the state is a reference. It must
// therefore stay in place until the awaited step has ended.
[[nodiscard]] asio::awaitable<Step> run(Session& session, InWorld& in, C::TradeAnswer command);
[[nodiscard]] asio::awaitable<Step> run(Session& session, InWorld& in, C::TradeZen command);
[[nodiscard]] asio::awaitable<Step> run(Session& session, InWorld& in, C::TradeOk command);
[[nodiscard]] asio::awaitable<Step> run(Session& session, InWorld& in, C::TradeCancel command);

void on(Session& session, InWorld& in, const M::TradeAsked& message);
void on(Session& session, InWorld& in, const M::TradeOpened& message);
// A change of the partner's offer withdraws both acceptances.
[[nodiscard]] asio::awaitable<Step> on(Session& session, InWorld& in, const M::TradeItemAdded& message);
// An asio awaitable starts only when awaited, so dropping the result would leave the message
// without effect; nodiscard makes the compiler warn of that.
[[nodiscard]] asio::awaitable<Step> on(Session& session, InWorld& in, const M::TradeItemRemoved& message);
[[nodiscard]] asio::awaitable<Step> on(Session& session, InWorld& in, const M::TradeZenOffered& message);
// Void, so it cannot await a write. If it ever needs one, changing the return type is enough for
// the route, which takes both kinds.
void on(Session& session, InWorld& in, const M::TradeZenAccepted& message);
void on(Session& session, InWorld& in, const M::TradeOkState& message);
void on(Session& session, InWorld& in, const M::TradeRefused& message);
void on(Session& session, InWorld& in, const M::TradeResult& message);

// --- guild (session_guild.cpp)
[[nodiscard]] asio::awaitable<Step> run(Session& session, InWorld& in, C::GuildMasterAnswer command);
[[nodiscard]] asio::awaitable<Step> run(Session& session, InWorld& in, C::CreateGuild command);
[[nodiscard]] asio::awaitable<Step> run(Session& session, InWorld& in, C::GuildJoinRequest command);
[[nodiscard]] asio::awaitable<Step> run(Session& session, InWorld& in, C::GuildJoinAnswer command);
[[nodiscard]] asio::awaitable<Step> run(Session& session, InWorld& in, C::GuildMembers command);

// The message belongs to the variant being visited; whatever is to outlast the call has to be
// copied.
void on(Session& session, InWorld& in, const M::GuildMembers& message);
void on(Session& session, InWorld& in, const M::GuildCreateRefused& message);
void on(Session& session, InWorld& in, const M::GuildCreateEnded& message);
void on(Session& session, InWorld& in, const M::GuildJoinAsked& message);
void on(Session& session, InWorld& in, const M::GuildJoinResult& message);

// --- party (session_party.cpp, session_party_messages.cpp)
[[nodiscard]] asio::awaitable<Step> run(Session& session, InWorld& in, C::PartyRequest command);
[[nodiscard]] asio::awaitable<Step> run(Session& session, InWorld& in, C::PartyAnswer command);
[[nodiscard]] asio::awaitable<Step> run(Session& session, InWorld& in, C::PartyList command);
[[nodiscard]] asio::awaitable<Step> run(Session& session, InWorld& in, C::LeaveParty command);
[[nodiscard]] asio::awaitable<Step> run(Session& session, InWorld& in, C::KickPartyMember command);

void on(Session& session, InWorld& in, const M::PartyList& message);
void on(Session& session, InWorld& in, const M::PartyLeft& message);
void on(Session& session, InWorld& in, const M::PartyHealth& message);
void on(Session& session, InWorld& in, const M::PartyInvite& message);

}  // namespace ovrid_client::client::party
