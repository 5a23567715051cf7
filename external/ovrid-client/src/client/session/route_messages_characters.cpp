// The message route in the states of the character list.

#include "session/message_route.hpp"

namespace ovrid_client::client::route {

template asio::awaitable<Step> message_in(Session&, SessionState::ChoosingCharacter&, const proto::msg::ServerMessage&);
template asio::awaitable<Step> message_in(Session&, SessionState::Editing&, const proto::msg::ServerMessage&);
template asio::awaitable<Step> message_in(Session&, SessionState::AwaitCreate&, const proto::msg::ServerMessage&);
template asio::awaitable<Step> message_in(Session&, SessionState::AwaitEnter&, const proto::msg::ServerMessage&);

}  // namespace ovrid_client::client::route
