#pragma once
// The action tasks of the character list: each makes one call on the client handle and gives the
// outcome that the frame update routes. The caller spawns them as tracked tasks and posts what
// they return on app_messages.

#include <memory>

#include <asio/awaitable.hpp>

#include "vocab/character_actions.hpp"
#include "ovrid_client/client/client.hpp"

namespace ovrid_gui::app::action {

// The records of the actions each task runs and of the outcomes it gives.
using namespace vocab::action;
namespace outcome = vocab::outcome;

using ClientHandle = std::shared_ptr<ovrid_client::client::Client>;

[[nodiscard]] asio::awaitable<outcome::EnterWorld> enter_world(ClientHandle client, EnterWorld request);
// The handle checks the name first and answers a failed check as BadName without sending.
[[nodiscard]] asio::awaitable<outcome::CreateCharacter> create_character(ClientHandle client,
                                                                         CreateCharacter request);
[[nodiscard]] asio::awaitable<outcome::DeleteCharacter> delete_character(ClientHandle client,
                                                                         DeleteCharacter request);
[[nodiscard]] asio::awaitable<outcome::LeaveToCharacterList> leave_to_character_list(ClientHandle client);

}  // namespace ovrid_gui::app::action
