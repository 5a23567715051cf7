// The command route in the states of the login and of leaving.

#include "session/command_route.hpp"

namespace ovrid_client::client::route {

template std::optional<asio::awaitable<Step>> command_in(Session&, SessionState::AwaitGreeting&, ClientCommand&);
template std::optional<asio::awaitable<Step>> command_in(Session&, SessionState::AwaitAuth&, ClientCommand&);
template std::optional<asio::awaitable<Step>> command_in(Session&, SessionState::AwaitCharList&, ClientCommand&);
template std::optional<asio::awaitable<Step>> command_in(Session&, SessionState::Leaving&, ClientCommand&);

}  // namespace ovrid_client::client::route
