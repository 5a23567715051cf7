// The moves and the destruction of ClientCommand, in a unit of their own (see the class).

#include "ovrid_client/client/command.hpp"

namespace ovrid_client::client {

ClientCommand::ClientCommand(ClientCommand&& other) noexcept = default;
ClientCommand& ClientCommand::operator=(ClientCommand&& other) noexcept = default;
ClientCommand::~ClientCommand() = default;

}  // namespace ovrid_client::client
