// The server's messages of the party.

#include <string>
#include <utility>

#include "session/party/party_steps.hpp"

namespace ovrid_client::client::party {

// Gives a printable name even for a player the world does not know: id 1234 becomes "#1234".
std::string name_or_id(const world::World& world, ObjectId id) {
  if (const world::Player* player = world.player(id)) return player->name;
  return "#" + std::to_string(id);
}

void on(Session& session, InWorld& in, const M::PartyList& list) {
  // The server's order must be kept, since health updates and removals address members by
  // position.
  in.world->party = list.members;
  session.publish_snapshot();
}

void on(Session& session, InWorld& in, const M::PartyLeft&) {
  if (in.world->party.empty()) return;
  in.world->party.clear();
  session.publish_snapshot();
}

void on(Session& session, InWorld& in, const M::PartyHealth& health) {
  auto& party = in.world->party;
  bool changed = false;
  for (const auto& entry : health.entries) {
    // With three members, position 3 is out of range and skipped; the other entries still apply.
    if (entry.member_index >= party.size()) continue;
    auto& tenths = party[entry.member_index].hp_tenths;
    // Compared before the overwrite, so that a message repeating known values publishes no
    // snapshot.
    changed |= tenths != entry.hp_tenths;
    tenths = entry.hp_tenths;
  }
  if (changed) session.publish_snapshot();
}

void on(Session& session, InWorld& in, const M::PartyInvite& invite) {
  std::string name = name_or_id(*in.world, invite.inviter);
  in.world->party_inviter = name;
  session.publish_snapshot();
  session.emit_event(ClientEvent::PartyInvited{std::move(name)});
}

}  // namespace ovrid_client::client::party
