// The party bar's member states.

#include <gtest/gtest.h>

#include "party/member_states.hpp"

namespace ovrid_gui::party {
namespace {

using ovrid_client::proto::msg::PartyMember;

TEST(PartyMemberStates, SelfInViewNearAndAbsent) {
  ovrid_client::client::OwnCharacter own;
  own.name = "我";
  own.id = 77;
  own.hp = 30;
  own.max_hp = 120;
  own.map = 2;
  own.x = 100;
  own.y = 100;
  // Seven members go in and five states come out. The sixth stands right beside us in the player
  // list and is still left out, so the limit goes by party order and not by who is in view.
  const std::vector<PartyMember> party{
      {.name = "东", .hp_tenths = 14}, {.name = "我", .hp_tenths = 1}, {.name = "东北", .hp_tenths = 5},
      {.name = "远", .hp_tenths = 3},  {.name = "别图", .hp_tenths = 0}, {.name = "第六"},
      {.name = "第七"},
  };
  std::vector<ovrid_client::world::Player> players(4);
  players[0] = {.name = "东", .id = 5, .map = 2, .x = 112, .y = 100};
  players[1] = {.name = "东北", .id = 6, .map = 2, .x = 112, .y = 99};
  players[2] = {.name = "别图", .id = 8, .map = 3, .x = 100, .y = 100};
  players[3] = {.name = "第六", .id = 9, .map = 2, .x = 100, .y = 100};

  const auto states = party_member_states(party, own, players);
  ASSERT_EQ(states.size(), 5u);
  struct Expected {
    bool in_view;
    ovrid_client::ObjectId id;
    float hp;
    bool is_self, near;
  };
  // Members are matched to players by name. One without a match gets ABSENT_ID but keeps the life
  // from its tenths. The member on map 3 is in view at our own coordinates, yet not near, because
  // near also needs the same map.
  const Expected expected[] = {
      {true, 5, 1.0f, false, true},      // 12 east: 144 < 145; the HP byte 14 shows full
      {true, 77, 0.25f, true, true},     // our own exact life, not the byte
      {true, 6, 0.5f, false, false},     // 12 east, 1 north: 145
      {false, ABSENT_ID, 0.3f, false, false},
      {true, 8, 0.0f, false, false},     // on another map
  };
  for (std::size_t i = 0; i < states.size(); ++i) {
    // The state points at the party's own element, so the party list must outlive the states.
    EXPECT_EQ(states[i].member, &party[i]) << i;
    EXPECT_EQ(states[i].in_view, expected[i].in_view) << i;
    EXPECT_EQ(states[i].id, expected[i].id) << i;
    EXPECT_FLOAT_EQ(states[i].hp, expected[i].hp) << i;
    EXPECT_EQ(states[i].is_self, expected[i].is_self) << i;
    EXPECT_EQ(states[i].near, expected[i].near) << i;
  }

  // Taking the maximum as 1 avoids a division by zero: 5 / 1 is 5, which is then capped to a full
  // bar.
  own.max_hp = 0;
  own.hp = 5;
  EXPECT_FLOAT_EQ(party_member_states(party, own, players)[1].hp, 1.0f) << "a maximum of 0 counts as 1, capped at 1";
}

}  // namespace
}  // namespace ovrid_gui::party
