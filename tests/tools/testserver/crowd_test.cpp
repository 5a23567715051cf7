// The benchmark's crowd: figures on tiles of their own in view around the entry spot, the entry's
// row and column left free for the character to walk along, three monsters or NPCs to a player,
// and a room that brings it with the entry.

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <utility>

#include "character_room.hpp"
#include "crowd.hpp"
#include "ovrid_client/proto/msg/requests.hpp"

namespace ovrid_testserver {
namespace {

TEST(Crowd, StandsOnTilesOfItsOwnInViewOffTheEntrysRowAndColumn) {
  for (const std::size_t count : {std::size_t{0}, std::size_t{50}, std::size_t{200}, MOST_IN_CROWD}) {
    const Crowd crowd = crowd_around(count, 130, 130);
    EXPECT_EQ(crowd.monsters.size() + crowd.players.size(), count);
    EXPECT_EQ(crowd.players.size(), count / 4);
    std::set<std::pair<int, int>> tiles;
    std::set<ovrid_client::ObjectId> ids;
    const auto check = [&](ovrid_client::ObjectId id, int x, int y) {
      EXPECT_TRUE(ids.insert(id).second);
      EXPECT_TRUE(tiles.insert({x, y}).second) << x << "," << y;
      EXPECT_NE(x, 130);
      EXPECT_NE(y, 130);
      // 800 by 600 shows 35 tiles down and 50 across, less the bars.
      EXPECT_LE(std::abs(x - 130), 15);
      EXPECT_LE(std::abs(y - 130), 22);
    };
    for (const auto& m : crowd.monsters) check(m.id, m.x, m.y);
    for (const auto& p : crowd.players) check(p.id, p.x, p.y);
  }
  EXPECT_EQ(crowd_around(MOST_IN_CROWD + 1, 130, 130).monsters.size(), crowd_around(MOST_IN_CROWD, 130, 130).monsters.size());
  EXPECT_EQ(crowd_in_view(200, 130, 130).size(), 4u);  // 150 monsters in three messages, 50 players in one
}

TEST(Crowd, ComesWithTheEntryIntoTheWorld) {
  CharacterRoom room{{{"Hero", 50, 0x20}}};
  const auto frames_of_entry = [&] {
    return room.answer({ovrid_client::proto::FrameKind::C1, ovrid_client::proto::msg::build_enter_world("Hero")}).frames.size();
  };
  const std::size_t plain = frames_of_entry();
  room.bring_crowd(200);
  EXPECT_EQ(frames_of_entry(), plain + 4);
}

}  // namespace
}  // namespace ovrid_testserver
