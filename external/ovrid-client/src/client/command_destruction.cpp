// The destruction of ClientCommand, in a unit of its own (see the class).

#include "ovrid_client/client/command.hpp"

namespace ovrid_client::client {

ClientCommand::~ClientCommand() = default;

}  // namespace ovrid_client::client
