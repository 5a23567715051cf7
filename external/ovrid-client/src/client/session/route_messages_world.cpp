// The message route in the world's state.

#include "session/message_route.hpp"

namespace ovrid_client::client::route {

template asio::awaitable<Step> message_in(Session&, SessionState::InWorld&, const proto::msg::ServerMessage&);

}  // namespace ovrid_client::client::route
