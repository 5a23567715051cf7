// The moves and the destruction of ServerMessage, in a unit of their own (see the class).

#include "ovrid_client/proto/msg/server_message.hpp"

namespace ovrid_client::proto::msg {

ServerMessage::ServerMessage(ServerMessage&& other) noexcept = default;
ServerMessage& ServerMessage::operator=(ServerMessage&& other) noexcept = default;
ServerMessage::~ServerMessage() = default;

}  // namespace ovrid_client::proto::msg
