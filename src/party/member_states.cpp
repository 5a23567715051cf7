/*
 * Works out life and reachability for the party bar by joining three sources: the party list, the
 * own character and the players in view. Names link them, and the resulting states point into the
 * party list, which must outlive them.
 */
#include "party/member_states.hpp"

#include <algorithm>

namespace ovrid_gui::party {

namespace {

// Whole tiles at distance 12 pass (144), while 12 by 1 (145) does not.
constexpr int NEAR_SQUARED = 145;  // dx² + dy² below it
constexpr std::uint8_t FULL_TENTHS = 10;

PartyMemberState own_state(const ovrid_client::proto::msg::PartyMember& member,
                           const ovrid_client::client::OwnCharacter& own) {
  return {&member, true, own.id, own_life(own), true, true};
}

bool near_us(const ovrid_client::world::Player& player, const ovrid_client::client::OwnCharacter& own) {
  const int dx = int{player.x} - own.x;
  const int dy = int{player.y} - own.y;
  return player.map == own.map && dx * dx + dy * dy < NEAR_SQUARED;
}

}  // namespace

// A maximum of 0 is replaced by 1 to avoid dividing by zero, and hit points above the maximum
// still give 1.
float own_life(const ovrid_client::client::OwnCharacter& own) {
  const float max_hp = own.max_hp == 0 ? 1.0f : static_cast<float>(own.max_hp);
  return std::min(1.0f, static_cast<float>(own.hp) / max_hp);
}

// 7 tenths give 0.7; anything above 10 counts as full.
float member_life(const ovrid_client::proto::msg::PartyMember& member) {
  return static_cast<float>(std::min(member.hp_tenths, FULL_TENTHS)) / FULL_TENTHS;
}

std::vector<PartyMemberState> party_member_states(const std::vector<ovrid_client::proto::msg::PartyMember>& party,
                                                  const ovrid_client::client::OwnCharacter& own,
                                                  const std::vector<ovrid_client::world::Player>& players) {
  std::vector<PartyMemberState> states;
  const std::size_t shown = std::min(party.size(), SHOWN_MEMBERS);
  states.reserve(shown);
  for (std::size_t i = 0; i < shown; ++i) {
    const auto& member = party[i];
    // Ourselves are handled before the search, so our state does not depend on being among the
    // players.
    if (member.name == own.name) {
      states.push_back(own_state(member, own));
      continue;
    }
    PartyMemberState state{&member};
    state.hp = member_life(member);
    const auto player = std::ranges::find(players, member.name, &ovrid_client::world::Player::name);
    // A player found on another map is in view but not near.
    if (player != players.end()) {
      state.in_view = true;
      state.id = player->id;
      state.near = near_us(*player, own);
    }
    states.push_back(state);
  }
  return states;
}

}  // namespace ovrid_gui::party
