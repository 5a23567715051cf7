// The message route in the states of the login and of leaving.

#include "session/message_route.hpp"

namespace ovrid_client::client::route {

template asio::awaitable<Step> message_in(Session&, SessionState::AwaitGreeting&, const proto::msg::ServerMessage&);
template asio::awaitable<Step> message_in(Session&, SessionState::AwaitAuth&, const proto::msg::ServerMessage&);
template asio::awaitable<Step> message_in(Session&, SessionState::AwaitCharList&, const proto::msg::ServerMessage&);
template asio::awaitable<Step> message_in(Session&, SessionState::Leaving&, const proto::msg::ServerMessage&);

}  // namespace ovrid_client::client::route
