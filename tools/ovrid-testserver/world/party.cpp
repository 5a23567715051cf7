// The party: Aria joins every party she is asked into and invites us on a test command; Boris keeps
// to himself. The list is the leader first.

#include <algorithm>
#include <utility>

#include "party_messages.hpp"
#include "world/handlers.hpp"
#include "world/place.hpp"
#include "world/social.hpp"

namespace ovrid_testserver {
namespace {

namespace script = ovrid_client::test::script;

// Members other than our own character are shown with this as both hp and maximum.
constexpr std::uint32_t MEMBER_HP = 100;

// The party keeps names only; hp and places are looked up anew for each list.
Frames party_list(const World& world) {
  std::vector<script::party::MemberSpec> members;
  for (const std::string& name : world.party) {
    const bool own = name == world.hero->spec.name;
    // Null while the member is not in the current place, which lists it at 0, 0.
    const Player* player = world.player(name);
    const auto hp = own ? world.hero->figures.hp : MEMBER_HP;
    const auto max_hp = own ? world.hero->figures.max_hp : MEMBER_HP;
    const std::uint8_t x = own ? world.x : player ? player->x : 0;
    const std::uint8_t y = own ? world.y : player ? player->y : 0;
    members.push_back({name, hp, max_hp, world.map, x, y});
  }
  return {script::party::party_list(members)};
}

}  // namespace

Frames invite_to_party(World& world, std::string_view name) {
  const Player* player = world.player(name);
  // Anyone but Aria, and a name already in the party, changes nothing and gets no frame.
  if (player == nullptr || player->name != ARIA_NAME || std::ranges::find(world.party, name) != world.party.end()) {
    return {};
  }
  // The first invitation also founds the party, with our own character first and so as leader: an
  // empty list becomes us, then Aria.
  if (world.party.empty()) world.party.push_back(world.hero->spec.name);
  world.party.emplace_back(name);
  return party_list(world);
}

// The invitation only notes who asked; the party starts when the answer accepts it.
Frames aria_invites(World& world) {
  if (!world.party.empty() || !world.player(ARIA)) return {};
  world.asked.party = ARIA;
  return {script::party::party_invite(ARIA)};
}

Frames on(World& world, const in::PartyRequest& request) {
  const Player* player = world.player(request.player);
  return player ? invite_to_party(world, player->name) : Frames{};
}

Frames on(World& world, const in::PartyAnswer& request) {
  // The invitation is used up whatever the answer says.
  const auto inviter = std::exchange(world.asked.party, std::nullopt);
  // Looked up again, as the inviter may have left the place since asking.
  const Player* player = inviter ? world.player(*inviter) : nullptr;
  if (!request.accept || player == nullptr || !world.party.empty()) return {};
  // The one who invited leads, so our own character comes second.
  world.party = {player->name, world.hero->spec.name};
  return party_list(world);
}

Frames on(World& world, const in::PartyListRequest&) { return party_list(world); }

// Our own index leaves the party; the leader may remove another. A party of one is none.
Frames on(World& world, const in::PartyRemoval& request) {
  // The index counts in the order of the list last sent.
  if (request.index >= world.party.size()) return {};
  // Read before the erase, which moves later members down by one.
  const bool own = world.party[request.index] == world.hero->spec.name;
  world.party.erase(world.party.begin() + request.index);
  // When we and Aria are a party and index 1 is removed, one member is left, so the party is
  // cleared and told as left.
  if (own || world.party.size() < 2) {
    world.party.clear();
    return {script::party::party_left()};
  }
  return party_list(world);
}

}  // namespace ovrid_testserver
