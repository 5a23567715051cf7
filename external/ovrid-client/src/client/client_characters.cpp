// The character list: entering the world, creating and deleting characters, going back to the list.
#include "ovrid_client/client/client.hpp"
#include "ovrid_client/proto/text.hpp"
#include "request.hpp"

namespace ovrid_client::client {

// Passes the name on without a check of its own, unlike create_character.
Request<void, EnterError> Client::enter_world(std::string name) {
  return request(ClientCommand::EnterWorld{{}, std::move(name)});
}

Request<void, DeleteCharacterError> Client::delete_character(std::string name) {
  return request(ClientCommand::DeleteCharacter{{}, std::move(name)});
}

Request<void, StateError> Client::leave_to_character_list() { return request(ClientCommand::LeaveToCharacterList{}); }
// A name that fails the check ends the coroutine here with bad_name, which wraps the checker's
// error; request() is then never called.
Request<proto::msg::CharacterEntry, CreateCharacterError> Client::create_character(std::string name,
                                                                                   ClassByte class_byte) {
  if (auto checked = proto::check_character_name(name); !checked) {
    co_return std::unexpected(CreateCharacterError::bad_name(checked.error()));
  }
  // The leading {} leaves the command's first element at its default, and the caller's values
  // follow it. The name is moved only now, because the check above still had to read it.
  ClientCommand::CreateCharacter command{{}, std::move(name), class_byte};
  co_return co_await request(std::move(command));
}

}  // namespace ovrid_client::client
