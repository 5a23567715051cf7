#pragma once
// The state of each party member that the party bar shows: ourselves, a member in view (and near
// enough for a spell) or one out of view.

#include <cstdint>
#include <vector>

#include "ovrid_client/client/snapshot.hpp"

namespace ovrid_gui::party {

inline constexpr std::size_t SHOWN_MEMBERS = 5;
// The id of a member out of view, which then means nothing.
inline constexpr ovrid_client::ObjectId ABSENT_ID = 10;

struct PartyMemberState {
  const ovrid_client::proto::msg::PartyMember* member = nullptr;  // into the party list handed in
  bool in_view = false;
  ovrid_client::ObjectId id = ABSENT_ID;
  float hp = 0;  // 0 to 1
  bool is_self = false;
  bool near = false;  // on our map, within a circle of 12 tiles
};

// Our own life as a fraction of its maximum, and another member's from the tenths the server
// sends (at most 10): 0 to 1.
[[nodiscard]] float own_life(const ovrid_client::client::OwnCharacter& own);
[[nodiscard]] float member_life(const ovrid_client::proto::msg::PartyMember& member);

// The first five members in list order.
[[nodiscard]] std::vector<PartyMemberState> party_member_states(
    const std::vector<ovrid_client::proto::msg::PartyMember>& party, const ovrid_client::client::OwnCharacter& own,
    const std::vector<ovrid_client::world::Player>& players);

}  // namespace ovrid_gui::party
