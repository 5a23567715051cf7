// The command route in the states of the character list.

#include "session/command_route.hpp"

namespace ovrid_client::client::route {

template std::optional<asio::awaitable<Step>> command_in(Session&, SessionState::ChoosingCharacter&, ClientCommand&);
template std::optional<asio::awaitable<Step>> command_in(Session&, SessionState::Editing&, ClientCommand&);
template std::optional<asio::awaitable<Step>> command_in(Session&, SessionState::AwaitCreate&, ClientCommand&);
template std::optional<asio::awaitable<Step>> command_in(Session&, SessionState::AwaitEnter&, ClientCommand&);

}  // namespace ovrid_client::client::route
