#pragma once
// The steps of chat, friends, letters and the timed events, shared by their source files.
// Commands reach them from Session::handle_messenger_command in every state (each refuses outside
// the world itself), messages from Session::handle_messenger_message, only in the world.

#include <cstdint>
#include <expected>
#include <utility>

#include <asio/awaitable.hpp>

#include "session/request_steps.hpp"

namespace ovrid_client::client::messenger {

using proto::msg::RequestBody;
using proto::msg::ServerMessage;
using C = ClientCommand;

// Arms the slot, then writes the C1 request; the server's answer completes the slot. The slot is
// armed first, so a failed write, which ends the session, drops the reply with the world.
template <class Slot>
asio::awaitable<Step> send_awaiting(Session& session, Slot& slot, typename Slot::KeyType key,
                                    ReplySender<typename Slot::Success, typename Slot::Error> reply, RequestBody body) {
  slot.arm(std::move(key), std::move(reply), session.timings());
  if (auto written = co_await session.encode_c1(body); !written) co_return std::move(written.error());
  co_return std::nullopt;
}

// --- chat and friends (session_chat_friends.cpp)
[[nodiscard]] asio::awaitable<Step> say(Session& session, C::Say command);
[[nodiscard]] asio::awaitable<Step> whisper(Session& session, C::Whisper command);
[[nodiscard]] asio::awaitable<Step> friend_answer(Session& session, C::FriendAnswer command);

// --- letters (session_letters.cpp)
// In the world, a letter list never asked for becomes an empty one, so that reading a letter the
// coming list will not hold is refused.
void prepare_letter_list(Session& session);
[[nodiscard]] asio::awaitable<Step> read_letter(Session& session, C::ReadLetter command);
[[nodiscard]] asio::awaitable<Step> delete_letter(Session& session, C::DeleteLetter command);
[[nodiscard]] asio::awaitable<Step> send_letter(Session& session, C::SendLetter command);

enum class LetterUse : std::uint8_t { Read, Delete };
// Whether a letter may be read or deleted now: without a list the server decides.
[[nodiscard]] std::expected<void, FriendError> find_letter(const Session& session, std::uint16_t letter, LetterUse use);

// The answer to a sent letter by the server's result code.
[[nodiscard]] ReplyTo<void, FriendError> letter_send_answer(std::uint8_t code);

// --- events (session_events.cpp)
[[nodiscard]] asio::awaitable<Step> enter_castle(Session& session, C::EnterCastle command);
[[nodiscard]] asio::awaitable<Step> enter_square(Session& session, C::EnterSquare command);
[[nodiscard]] asio::awaitable<Step> ask_event_entry(Session& session, C::AskEventEntry command);

[[nodiscard]] ReplyTo<void, CastleEntryError> castle_entry_answer(std::uint8_t code);
[[nodiscard]] ReplyTo<void, SquareEntryError> square_entry_answer(std::uint8_t code);

// Messages of the friends and letters (session_messenger_messages.cpp), of the events
// (session_events.cpp) and the terrain change (session_terrain_change.cpp). Each answers whether
// it took the message.
[[nodiscard]] bool on_friend_or_letter_message(Session& session, const ServerMessage& message);
[[nodiscard]] bool on_event_message(Session& session, const ServerMessage& message);
void on_terrain_change(Session& session, const ServerMessage::TerrainChange& change);

}  // namespace ovrid_client::client::messenger
