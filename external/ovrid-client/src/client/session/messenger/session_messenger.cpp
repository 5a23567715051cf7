// Chat, friends, letters, events and terrain changes: the routes of their commands and messages.

#include <utility>

#include "session/messenger/messenger_steps.hpp"

namespace ovrid_client::client {

using namespace messenger;

asio::awaitable<Step> Session::handle_messenger_message(const ServerMessage& message) {
  if (const auto* state = message.get_if<ServerMessage::CastleState>()) {
    apply_castle_state(*state);
  } else if (const auto* change = message.get_if<ServerMessage::TerrainChange>()) {
    on_terrain_change(*this, *change);
  } else if (!on_friend_or_letter_message(*this, message)) {
    (void)on_event_message(*this, message);
  }
  co_return std::nullopt;
}

asio::awaitable<Step> Session::send_when_in_world(std::vector<std::uint8_t> body, ReplySender<void, FriendError> reply) {
  if (!in_world()) {
    refuse(reply, FriendError{FriendError::NotInWorld});
    co_return std::nullopt;
  }
  co_return co_await write_then_answer(*this, proto::FrameKind::C1, std::move(body), std::move(reply));
}

asio::awaitable<Step> Session::handle_messenger_command(ClientCommand command) {
  if (auto* c = command.get_if<C::AskUpdate>()) co_return co_await ask_update(std::move(*c));
  if (auto* c = command.get_if<C::FetchUpdate>()) co_return co_await fetch_update(std::move(*c));

  if (auto* c = command.get_if<C::Say>()) co_return co_await say(*this, std::move(*c));
  if (auto* c = command.get_if<C::Whisper>()) co_return co_await whisper(*this, std::move(*c));
  if (auto* c = command.get_if<C::FriendAnswer>()) co_return co_await friend_answer(*this, std::move(*c));
  if (auto* c = command.get_if<C::FriendList>()) {
    RequestBody body = proto::msg::build_friend_list_request();
    co_return co_await send_when_in_world(std::move(body), std::move(c->reply));
  }
  if (auto* c = command.get_if<C::AddFriend>()) {
    RequestBody body = proto::msg::build_add_friend(c->name);
    co_return co_await send_when_in_world(std::move(body), std::move(c->reply));
  }
  if (auto* c = command.get_if<C::DeleteFriend>()) {
    RequestBody body = proto::msg::build_delete_friend(c->name);
    co_return co_await send_when_in_world(std::move(body), std::move(c->reply));
  }

  if (auto* c = command.get_if<C::LetterList>()) {
    prepare_letter_list(*this);
    RequestBody body = proto::msg::build_letter_list_request();
    co_return co_await send_when_in_world(std::move(body), std::move(c->reply));
  }
  if (auto* c = command.get_if<C::ReadLetter>()) co_return co_await read_letter(*this, std::move(*c));
  if (auto* c = command.get_if<C::DeleteLetter>()) co_return co_await delete_letter(*this, std::move(*c));
  if (auto* c = command.get_if<C::SendLetter>()) co_return co_await send_letter(*this, std::move(*c));

  if (auto* c = command.get_if<C::EnterCastle>()) co_return co_await enter_castle(*this, std::move(*c));
  if (auto* c = command.get_if<C::EnterSquare>()) co_return co_await enter_square(*this, std::move(*c));
  if (auto* c = command.get_if<C::AskEventEntry>()) co_return co_await ask_event_entry(*this, std::move(*c));

  // Only the commands above are routed here.
  refuse_without_session(std::move(command));
  co_return std::nullopt;
}

}  // namespace ovrid_client::client
