// Friends and letters.
#include "ovrid_client/client/client.hpp"
#include "ovrid_client/proto/text.hpp"
#include "request.hpp"

namespace ovrid_client::client {

Request<void, FriendError> Client::friend_list() { return request(ClientCommand::FriendList{}); }

// Carries only the yes or no; the call does not name whose request it answers.
Request<void, FriendError> Client::friend_answer(bool accept) {
  return request(ClientCommand::FriendAnswer{{}, accept});
}

Request<void, FriendError> Client::delete_friend(std::string name) {
  return request(ClientCommand::DeleteFriend{{}, std::move(name)});
}

// The check only accepts or rejects: on success the caller's own string goes into the command
// unchanged.
Request<void, FriendError> Client::add_friend(std::string name) {
  if (auto checked = proto::check_target_name(name); !checked) {
    co_return std::unexpected(FriendError::bad_text(checked.error()));
  }
  ClientCommand::AddFriend command{{}, std::move(name)};
  co_return co_await request(std::move(command));
}

Request<void, FriendError> Client::letter_list() { return request(ClientCommand::LetterList{}); }

Request<std::string, FriendError> Client::read_letter(std::uint16_t letter) {
  return request(ClientCommand::ReadLetter{{}, letter});
}

Request<void, FriendError> Client::delete_letter(std::uint16_t letter) {
  return request(ClientCommand::DeleteLetter{{}, letter});
}

// Checks run in the order recipient, title, body, and each runs only if the ones before it passed.
// A bad recipient together with a bad body is therefore reported as the recipient's error.
Request<void, FriendError> Client::send_letter(std::string recipient, std::string title, std::string body) {
  auto checked = proto::check_target_name(recipient);
  if (checked) {
    checked = proto::check_letter_title(title);
  }
  if (checked) {
    checked = proto::check_letter_body(body);
  }
  // The one variable still holds the first failure, so this single exit serves all three checks.
  if (!checked) {
    co_return std::unexpected(FriendError::bad_text(checked.error()));
  }
  // The strings are moved only after the checks have read them; moving one earlier would leave its
  // check an unspecified value.
  ClientCommand::SendLetter command{{}, std::move(recipient), std::move(title), std::move(body)};
  co_return co_await request(std::move(command));
}

}  // namespace ovrid_client::client
