#pragma once
// Chat, friends, letters, the timed events and terrain changes. Commands act in every state and
// refuse outside the world themselves; messages act in the world only.

#include <cstdint>
#include <expected>
#include <utility>

#include <asio/awaitable.hpp>

#include "session/request_steps.hpp"

namespace ovrid_client::client::messenger {

using proto::msg::RequestBody;
using proto::msg::ServerMessage;
using C = ClientCommand;
using M = ServerMessage;
using InWorld = SessionState::InWorld;

// --- chat and friends (session_chat_friends.cpp, session_messenger.cpp)
[[nodiscard]] asio::awaitable<Step> run(Session& session, C::Say command);
[[nodiscard]] asio::awaitable<Step> run(Session& session, C::Whisper command);
[[nodiscard]] asio::awaitable<Step> run(Session& session, C::FriendAnswer command);
[[nodiscard]] asio::awaitable<Step> run(Session& session, C::FriendList command);
[[nodiscard]] asio::awaitable<Step> run(Session& session, C::AddFriend command);
[[nodiscard]] asio::awaitable<Step> run(Session& session, C::DeleteFriend command);
void on(Session& session, InWorld& in, const M::Chat& message);
void on(Session& session, InWorld& in, const M::Whisper& message);

// --- letters (session_letters.cpp, session_messenger.cpp)
// In the world, a letter list never asked for becomes an empty one, so that reading a letter the
// coming list will not hold is refused.
void prepare_letter_list(Session& session);
[[nodiscard]] asio::awaitable<Step> run(Session& session, C::LetterList command);
[[nodiscard]] asio::awaitable<Step> run(Session& session, C::ReadLetter command);
[[nodiscard]] asio::awaitable<Step> run(Session& session, C::DeleteLetter command);
[[nodiscard]] asio::awaitable<Step> run(Session& session, C::SendLetter command);

enum class LetterUse : std::uint8_t { Read, Delete };
// Whether a letter may be read or deleted now: without a list the server decides.
[[nodiscard]] std::expected<void, FriendError> find_letter(const Session& session, std::uint16_t letter, LetterUse use);

// The answer to a sent letter by the server's result code.
[[nodiscard]] ReplyTo<void, FriendError> letter_send_answer(std::uint8_t code);

// --- the friends' and letters' messages (session_messenger_messages.cpp)
void on(Session& session, InWorld& in, const M::FriendList& message);
void on(Session& session, InWorld& in, const M::FriendAddResult& message);
void on(Session& session, InWorld& in, const M::FriendAsked& message);
void on(Session& session, InWorld& in, const M::FriendDeleted& message);
void on(Session& session, InWorld& in, const M::FriendStatus& message);
void on(Session& session, InWorld& in, const M::LetterReceived& message);
void on(Session& session, InWorld& in, const M::LetterContent& message);
void on(Session& session, InWorld& in, const M::LetterDeleted& message);
void on(Session& session, InWorld& in, const M::LetterSendResult& message);

// --- events (session_events.cpp)
[[nodiscard]] asio::awaitable<Step> run(Session& session, C::EnterCastle command);
[[nodiscard]] asio::awaitable<Step> run(Session& session, C::EnterSquare command);
[[nodiscard]] asio::awaitable<Step> run(Session& session, C::AskEventEntry command);

[[nodiscard]] ReplyTo<void, CastleEntryError> castle_entry_answer(std::uint8_t code);
[[nodiscard]] ReplyTo<void, SquareEntryError> square_entry_answer(std::uint8_t code);

void on(Session& session, InWorld& in, const M::CastleEntryResult& message);
void on(Session& session, InWorld& in, const M::SquareEntryResult& message);
void on(Session& session, InWorld& in, const M::EventEntryInfo& message);
void on(Session& session, InWorld& in, const M::EventTimer& message);
void on(Session& session, InWorld& in, const M::EventScore& message);
void on(Session& session, InWorld& in, const M::SquareState& message);
void on(Session& session, InWorld& in, const M::EventRanking& message);
void on(Session& session, InWorld& in, const M::CastleState& message);

// --- the map's terrain changed by the server (session_terrain_change.cpp)
void on(Session& session, InWorld& in, const M::TerrainChange& message);

}  // namespace ovrid_client::client::messenger
