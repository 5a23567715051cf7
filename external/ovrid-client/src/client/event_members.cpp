// The copies, moves and destruction of ClientEvent, in a unit of their own (see the class).

#include "ovrid_client/client/events.hpp"

namespace ovrid_client::client {

ClientEvent::ClientEvent(const ClientEvent& other) = default;
ClientEvent& ClientEvent::operator=(const ClientEvent& other) = default;
ClientEvent::ClientEvent(ClientEvent&& other) noexcept = default;
ClientEvent& ClientEvent::operator=(ClientEvent&& other) noexcept = default;
ClientEvent::~ClientEvent() = default;

}  // namespace ovrid_client::client
