#pragma once
// The snapshot's record of a monster or a player in view, by id.

#include <algorithm>

#include "ovrid_client/client/snapshot.hpp"

namespace ovrid_gui::effects {

[[nodiscard]] inline const ovrid_client::world::Monster* monster_in_view(
    const ovrid_client::client::ClientState& snapshot, ovrid_client::ObjectId id) {
  const auto found = std::ranges::find(snapshot.monsters, id, &ovrid_client::world::Monster::id);
  return found == snapshot.monsters.end() ? nullptr : &*found;
}

[[nodiscard]] inline const ovrid_client::world::Player* player_in_view(
    const ovrid_client::client::ClientState& snapshot, ovrid_client::ObjectId id) {
  const auto found = std::ranges::find(snapshot.players, id, &ovrid_client::world::Player::id);
  return found == snapshot.players.end() ? nullptr : &*found;
}

}  // namespace ovrid_gui::effects
