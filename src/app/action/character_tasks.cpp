/*
 * Runs the character actions as coroutines: each awaits one call on the client and wraps the reply
 * in the outcome it returns. Handles and requests are taken by value, so the coroutine shares
 * ownership of the client while suspended and can move the name into the call.
 */
#include "app/action/character_tasks.hpp"

#include "select/classes/classes.hpp"

namespace ovrid_gui::app::action {

// Replies are awaited into named locals before the outcome is built from them: g++ 12 destroys
// an aggregate whose initializer holds a co_await twice.

asio::awaitable<outcome::EnterWorld> enter_world(ClientHandle client, EnterWorld request) {
  auto entered = co_await client->enter_world(std::move(request.name));
  outcome::EnterWorld done{std::move(entered)};
  co_return done;
}

asio::awaitable<outcome::CreateCharacter> create_character(ClientHandle client, CreateCharacter request) {
  const auto class_byte = select::class_byte_of_index(request.class_index);
  auto created = co_await client->create_character(std::move(request.name), class_byte);
  // Only the new character's name goes into the outcome, so the reply is unpacked here instead of
  // being moved in whole; an error is passed on as it came.
  outcome::CreateCharacter done;
  if (created) {
    done.result = std::move(created->name);
  } else {
    done.result = std::unexpected(std::move(created.error()));
  }
  co_return done;
}

asio::awaitable<outcome::DeleteCharacter> delete_character(ClientHandle client, DeleteCharacter request) {
  auto deleted = co_await client->delete_character(std::move(request.name));
  outcome::DeleteCharacter done{std::move(deleted)};
  co_return done;
}

asio::awaitable<outcome::LeaveToCharacterList> leave_to_character_list(ClientHandle client) {
  auto left = co_await client->leave_to_character_list();
  outcome::LeaveToCharacterList done{std::move(left)};
  co_return done;
}

}  // namespace ovrid_gui::app::action
