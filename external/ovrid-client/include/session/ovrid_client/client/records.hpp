#pragma once
// The server's records the application shows, under the handle's names.

#include "ovrid_client/proto/msg/session_records.hpp"

namespace ovrid_client::client {

using CharacterEntry = proto::msg::CharacterEntry;

}  // namespace ovrid_client::client
