// Objects leaving the view: deaths, the objects gone, and our own death among them; the attacks
// of pets, seen in every state.

#include <algorithm>

#include "session/combat/combat_routes.hpp"

namespace ovrid_client::client::view {

void on(Session& session, InWorld& in, const M::ObjectDied& died) {
  if (died.object == session.own_id()) session.apply_own_death();
  const auto& world = *in.world;
  if (const world::Monster* monster = world.monster(died.object)) {
    session.emit_event(ClientEvent::MonsterDied{died.object, monster->monster_class});
  } else if (const world::Player* player = world.player(died.object)) {
    session.emit_event(ClientEvent::PlayerDied{player->name, died.object});
  }
  if (in.world->remove_object(died.object)) session.publish_snapshot();
}

void on(Session& session, InWorld& in, const M::ObjectsGone& gone) {
  if (std::ranges::find(gone.ids, session.own_id()) != gone.ids.end()) session.apply_own_death();
  if (in.world->remove_objects(gone.ids)) session.publish_snapshot();
}

void on(Session& session, const M::PetAttack& attack) {
  session.emit_event(ClientEvent::PetAttack{attack.owner, attack.target, static_cast<std::uint8_t>(attack.attack)});
}

}  // namespace ovrid_client::client::view
