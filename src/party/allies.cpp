/*
 * Decides whether an entity id belongs to a party member in view or to a creature summoned by the
 * own character.
 */
#include "party/allies.hpp"

#include <algorithm>

namespace ovrid_gui::party {

bool is_party_or_named(const ovrid_client::client::ClientState& snapshot, ovrid_client::ObjectId entity) {
  // Also guards the use of the own name below.
  if (!snapshot.own_character) return false;
  // The party is matched by name, so the id is first turned into a player.
  const auto player = std::ranges::find(snapshot.players, entity, &ovrid_client::world::Player::id);
  if (player != snapshot.players.end() &&
      std::ranges::any_of(snapshot.party, [&](const auto& member) { return member.name == player->name; })) {
    return true;
  }
  const auto monster = std::ranges::find(snapshot.monsters, entity, &ovrid_client::world::Monster::id);
  return monster != snapshot.monsters.end() && monster->from_summons && monster->owner == snapshot.own_character->name;
}

}  // namespace ovrid_gui::party
