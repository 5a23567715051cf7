#pragma once
// Who fights on the own side: the party's members and the own summons.

#include "ovrid_client/client/snapshot.hpp"

namespace ovrid_gui::party {

// A member of the own party, or a creature the own character summoned.
[[nodiscard]] bool is_party_or_named(const ovrid_client::client::ClientState& snapshot, ovrid_client::ObjectId entity);

}  // namespace ovrid_gui::party
