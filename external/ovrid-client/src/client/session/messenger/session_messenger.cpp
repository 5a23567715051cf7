// The friend and letter list requests, which need nothing but the world.

#include <utility>

#include "session/messenger/messenger_steps.hpp"

namespace ovrid_client::client::messenger {
namespace {

// The callers build the body before this check, so outside the world it is simply dropped. The
// reply is handed to write_then_answer and not to a pending slot; the server's answer arrives
// later as a message of its own.
asio::awaitable<Step> send_when_in_world(Session& session, RequestBody body, ReplySender<void, FriendError> reply) {
  if (!session.in_world()) {
    refuse(reply, FriendError{FriendError::NotInWorld});
    co_return std::nullopt;
  }
  co_return co_await write_then_answer(session, proto::FrameKind::C1, std::move(body), std::move(reply));
}

}  // namespace

asio::awaitable<Step> run(Session& session, C::FriendList command) {
  return send_when_in_world(session, proto::msg::build_friend_list_request(), std::move(command.reply));
}

asio::awaitable<Step> run(Session& session, C::AddFriend command) {
  return send_when_in_world(session, proto::msg::build_add_friend(command.name), std::move(command.reply));
}

asio::awaitable<Step> run(Session& session, C::DeleteFriend command) {
  return send_when_in_world(session, proto::msg::build_delete_friend(command.name), std::move(command.reply));
}

asio::awaitable<Step> run(Session& session, C::LetterList command) {
  // Done before the request goes out, so that the list exists when the first letters come in.
  // Outside the world it does nothing, and the call below then refuses the command.
  prepare_letter_list(session);
  return send_when_in_world(session, proto::msg::build_letter_list_request(), std::move(command.reply));
}

}  // namespace ovrid_client::client::messenger
