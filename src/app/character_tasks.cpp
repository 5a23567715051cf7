/*
 * Runs the character-list requests as coroutines: each awaits one client call and returns its
 * result wrapped in the matching outcome type. Handle and request are taken by value, so they live
 * in the coroutine's frame while it is suspended.
 */
#include "app/character_tasks.hpp"

#include "select/classes.hpp"

namespace ovrid_gui::app::action {

// Outcomes are built in named locals: an aggregate built inside a co_await is destroyed twice
// under g++ 12.

asio::awaitable<outcome::EnterWorld> enter_world(ClientHandle client, EnterWorld request) {
  outcome::EnterWorld done{co_await client->enter_world(std::move(request.name))};
  co_return done;
}

asio::awaitable<outcome::CreateCharacter> create_character(ClientHandle client, CreateCharacter request) {
  const auto class_byte = select::class_byte_of_index(request.class_index);
  // The client answers with a record, while the outcome holds just the name, so value and error
  // are carried over separately below.
  auto created = co_await client->create_character(std::move(request.name), class_byte);
  outcome::CreateCharacter done;
  if (created) {
    done.result = std::move(created->name);
  } else {
    done.result = std::unexpected(std::move(created.error()));
  }
  co_return done;
}

asio::awaitable<outcome::DeleteCharacter> delete_character(ClientHandle client, DeleteCharacter request) {
  outcome::DeleteCharacter done{co_await client->delete_character(std::move(request.name))};
  co_return done;
}

asio::awaitable<outcome::LeaveToCharacterList> leave_to_character_list(ClientHandle client) {
  outcome::LeaveToCharacterList done{co_await client->leave_to_character_list()};
  co_return done;
}

}  // namespace ovrid_gui::app::action
