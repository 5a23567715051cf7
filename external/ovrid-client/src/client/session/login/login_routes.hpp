#pragma once
// The login flow's commands and messages, and the messages of the connection that every state
// takes: server notices, banners and keep-alive echoes.

#include <asio/awaitable.hpp>

#include "ovrid_client/client/session.hpp"

namespace ovrid_client::client::login {

using C = ClientCommand;
using M = proto::msg::ServerMessage;
using S = SessionState;

// --- the login flow (session_login.cpp)
[[nodiscard]] asio::awaitable<Step> on(Session& session, S::AwaitGreeting& state, const M::Greeting& message);
[[nodiscard]] asio::awaitable<Step> on(Session& session, S::AwaitAuth& state, const M::LoginResult& message);
[[nodiscard]] asio::awaitable<Step> on(Session& session, S::AwaitCharList& state, const M::CharacterList& message);
[[nodiscard]] asio::awaitable<Step> on(Session& session, S::AwaitCreate& state, const M::CharacterCreated& message);
[[nodiscard]] asio::awaitable<Step> on(Session& session, S::Leaving& state, const M::CharacterListReturn& message);
[[nodiscard]] Step run(Session& session, C::Quit command);

// The listed character of that name; null when the list has none.
[[nodiscard]] const proto::msg::CharacterEntry* find_entry(const CharacterEntries& list, std::string_view name);

// --- the commands at the character list (character_commands.cpp)
[[nodiscard]] asio::awaitable<Step> run(Session& session, C::EnterWorld command);
[[nodiscard]] asio::awaitable<Step> run(Session& session, C::CreateCharacter command);
[[nodiscard]] asio::awaitable<Step> run(Session& session, C::DeleteCharacter command);
[[nodiscard]] asio::awaitable<Step> run(Session& session, C::LeaveToCharacterList command);
void on(Session& session, S::Editing& state, const M::CharacterCreated& message);
void on(Session& session, S::Editing& state, const M::CharacterDeleted& message);

// --- the world entry (world_entry.cpp)
void on(Session& session, S::AwaitEnter& state, const M::WorldEntered& message);

// --- every state (connection_messages.cpp)
[[nodiscard]] Step on(Session& session, const M::ServerNotice& message);
void on(Session& session, const M::BannerNotice& message);
void on(Session& session, const M::KeepAliveEcho& message);

}  // namespace ovrid_client::client::login
