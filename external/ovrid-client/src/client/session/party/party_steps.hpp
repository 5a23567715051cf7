#pragma once
// The steps of trading, the party and the guild, shared by their source files. Commands reach
// them from Session::handle_party_command, messages from Session::handle_party_message, only in
// the world.

#include <string>
#include <utility>

#include <asio/awaitable.hpp>

#include "session/request_steps.hpp"

namespace ovrid_client::client::party {

using proto::msg::RequestBody;
using proto::msg::ServerMessage;
using C = ClientCommand;

using proto::FrameKind;

// The player's name when the player is in view, else "#" and the id in decimal.
[[nodiscard]] std::string name_or_id(const world::World& world, ObjectId id);

// --- trade (session_trade.cpp)
[[nodiscard]] asio::awaitable<Step> trade_request(Session& session, C::TradeRequest command);
[[nodiscard]] asio::awaitable<Step> trade_answer(Session& session, C::TradeAnswer command);
[[nodiscard]] asio::awaitable<Step> trade_zen(Session& session, C::TradeZen command);
[[nodiscard]] asio::awaitable<Step> trade_ok(Session& session, C::TradeOk command);
[[nodiscard]] asio::awaitable<Step> trade_cancel(Session& session, C::TradeCancel command);

// Trade messages but TradeResult, which closes the trade through Session::close_trade.
[[nodiscard]] bool is_trade_message(const ServerMessage& message);
[[nodiscard]] asio::awaitable<Step> on_trade_message(Session& session, const ServerMessage& message);

// --- guild (session_guild.cpp)
[[nodiscard]] asio::awaitable<Step> guild_master_answer(Session& session, C::GuildMasterAnswer command);
[[nodiscard]] asio::awaitable<Step> create_guild(Session& session, C::CreateGuild command);
[[nodiscard]] asio::awaitable<Step> guild_join_request(Session& session, C::GuildJoinRequest command);
[[nodiscard]] asio::awaitable<Step> guild_join_answer(Session& session, C::GuildJoinAnswer command);

[[nodiscard]] bool is_guild_message(const ServerMessage& message);
void on_guild_message(Session& session, const ServerMessage& message);

// --- party (session_party_messages.cpp)
void on_party_message(Session& session, const ServerMessage& message);

}  // namespace ovrid_client::client::party
