// Saying, whispering, what others say, and answering a friend request. The lines were checked
// by the handle.

#include <string>
#include <utility>

#include "session/messenger/messenger_steps.hpp"

namespace ovrid_client::client::messenger {

// Outside the world the reply is refused and the empty Step lets the session go on. The own name
// that the request carries comes from the world, so the check must come first.
asio::awaitable<Step> run(Session& session, C::Say command) {
  const auto* in_world = session.in_world();
  if (!in_world) {
    refuse(command.reply, ChatError{ChatError::NotInWorld});
    co_return std::nullopt;
  }
  RequestBody body = proto::msg::build_say(in_world->world->own_name, command.line);
  co_return co_await write_then_answer(session, proto::FrameKind::C1, std::move(body), std::move(command.reply));
}

asio::awaitable<Step> run(Session& session, C::Whisper command) {
  if (!session.in_world()) {
    refuse(command.reply, ChatError{ChatError::NotInWorld});
    co_return std::nullopt;
  }
  RequestBody body = proto::msg::build_whisper(command.target, command.line);
  co_return co_await write_then_answer(session, proto::FrameKind::C1, std::move(body), std::move(command.reply));
}

// Takes the asker out of the world before anything is sent, so the request is used up even if the
// write then fails. Accepting and declining follow the same path and differ only in the body.
asio::awaitable<Step> run(Session& session, C::FriendAnswer command) {
  auto* in_world = session.in_world();
  if (!in_world) {
    refuse(command.reply, FriendError{FriendError::NotInWorld});
    co_return std::nullopt;
  }
  // The request is answered once: a second answer finds nobody asking.
  auto asker = std::exchange(in_world->world->messenger.friend_request, std::nullopt);
  if (!asker) {
    refuse(command.reply, FriendError{FriendError::NoFriendRequest});
    co_return std::nullopt;
  }
  // Published before the write, so that the snapshot stops showing the request without waiting for
  // the network.
  session.publish_snapshot();
  RequestBody body = proto::msg::build_friend_answer(command.accept, *asker);
  co_return co_await write_then_answer(session, proto::FrameKind::C1, std::move(body), std::move(command.reply));
}

// Chat changes nothing in the world, so it is passed on as an event and no snapshot is published.
void on(Session& session, InWorld&, const M::Chat& chat) { session.emit_event(ClientEvent::Chat{chat.sender, chat.text}); }

void on(Session& session, InWorld&, const M::Whisper& whisper) {
  session.emit_event(ClientEvent::Whisper{whisper.sender, whisper.text});
}

}  // namespace ovrid_client::client::messenger
