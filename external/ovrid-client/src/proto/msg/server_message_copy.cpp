// The copies of ServerMessage, in a unit of their own (see the class).

#include "ovrid_client/proto/msg/server_message.hpp"

namespace ovrid_client::proto::msg {

ServerMessage::ServerMessage(const ServerMessage& other) = default;
ServerMessage& ServerMessage::operator=(const ServerMessage& other) = default;

}  // namespace ovrid_client::proto::msg
