// The command route in the world's state.

#include "session/command_route.hpp"

namespace ovrid_client::client::route {

template std::optional<asio::awaitable<Step>> command_in(Session&, SessionState::InWorld&, ClientCommand&);

}  // namespace ovrid_client::client::route
