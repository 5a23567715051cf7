// The move construction of ClientCommand, in a unit of its own (see the class); its move assignment
// and its destruction in command_move_assign.cpp and command_destruction.cpp, each as heavy.

#include "ovrid_client/client/command.hpp"

namespace ovrid_client::client {

ClientCommand::ClientCommand(ClientCommand&& other) noexcept = default;

}  // namespace ovrid_client::client
