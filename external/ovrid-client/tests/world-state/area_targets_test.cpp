#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "ovrid_client/world/area_targets.hpp"
#include "ovrid_client/world/area_candidates.hpp"

namespace ovrid_client::client::session {
namespace {

using region::TilePos;
using world::Monster;
using Ids = std::vector<ObjectId>;

constexpr std::uint8_t MAP = 4;
constexpr region::Heading NORTH = 0;  // faces direction 1, toward smaller y

data::SkillInfo skill(std::uint8_t area_kind, std::uint8_t range, std::uint8_t area_size = 0) {
  return {.name = "test", .range = range, .area_kind = area_kind, .area_size = area_size};
}

// The caster stands at (100, 100).
class AreaTargets : public ::testing::Test {
 protected:
  AreaTargets() {
    world.own.map = MAP;
    world.own.x = 100;
    world.own.y = 100;
  }

  void add(ObjectId id, std::uint8_t x, std::uint8_t y) {
    world.monsters.insert_or_assign(id, Monster{.name = "m", .id = id, .map = MAP, .x = x, .y = y});
  }

  // Five monsters north of the caster, nearest first: ids 1 to 5.
  void add_five_in_front() {
    add(1, 100, 99);
    add(2, 101, 98);
    add(3, 99, 97);
    add(4, 102, 96);
    add(5, 100, 95);
  }

  std::optional<Ids> pick(const data::SkillInfo& info, std::optional<ObjectId> main_target = std::nullopt,
                          std::optional<TilePos> aimed = std::nullopt, region::Heading heading = NORTH) {
    return pick_area_targets(world, info, main_target, aimed, heading);
  }

  world::World world{"Self", std::chrono::steady_clock::time_point{}};
};

TEST_F(AreaTargets, SingleTargetSkillsNameNothing) {
  add_five_in_front();
  EXPECT_EQ(pick(skill(0, 6), 1), std::nullopt);
  EXPECT_EQ(pick(skill(6, 6), 1), std::nullopt);
}

TEST_F(AreaTargets, FrontAreaPutsTheMainTargetFirstWhereverItStands) {
  add_five_in_front();
  add(50, 100, 103);  // behind: not a candidate, but the main target
  add(6, 100, 102);   // behind
  add(7, 100, 93);    // in front, out of range 6
  EXPECT_EQ(pick(skill(1, 6), 50), (Ids{50, 1, 2, 3, 4}));
  EXPECT_EQ(pick(skill(1, 6), 3), (Ids{3, 1, 2, 4, 5}));
  EXPECT_EQ(pick(skill(1, 6)), (Ids{1, 2, 3, 4, 5}));
  EXPECT_EQ(pick(skill(1, 2), 50), (Ids{50, 1}));  // id 2 lies outside a circle of 2
}

TEST_F(AreaTargets, FrontAreaWithoutMainNeverSendsTheMainTarget) {
  add_five_in_front();
  add(8, 99, 96);
  EXPECT_EQ(pick(skill(2, 6), 1), (Ids{2, 3, 4, 8, 5}));  // 4 and 8 tie at distance 4
  EXPECT_EQ(pick(skill(2, 6)), (Ids{1, 2, 3, 4, 8}));
}

TEST_F(AreaTargets, FrontFollowsTheHeading) {
  add(1, 103, 100);  // east
  add(2, 100, 97);   // north
  add(3, 103, 103);  // south-east
  constexpr region::Heading east = 64;
  EXPECT_EQ(pick(skill(1, 6), std::nullopt, std::nullopt, east), (Ids{1, 3}));
  EXPECT_EQ(pick(skill(1, 6), std::nullopt, std::nullopt, 255), (Ids{2}));
}

TEST_F(AreaTargets, OwnTileIsNeverInFrontButIsAround) {
  add(1, 100, 100);
  EXPECT_EQ(pick(skill(1, 6)), Ids{});
  EXPECT_EQ(pick(skill(5, 6)), (Ids{1}));
}

TEST_F(AreaTargets, NpcsSummonsAndOtherMapsAreNeverChosen) {
  add(1, 101, 101);
  world.monsters.insert_or_assign(2, Monster{.id = 2, .is_npc = true, .map = MAP, .x = 100, .y = 99});
  world.monsters.insert_or_assign(3, Monster{.owner = "Ada", .id = 3, .map = MAP, .x = 100, .y = 99});
  world.monsters.insert_or_assign(4, Monster{.id = 4, .map = MAP + 1, .x = 100, .y = 99});
  world.players.insert_or_assign(5, world::Player{.id = 5, .map = MAP, .x = 100, .y = 99});
  EXPECT_EQ(pick(skill(5, 6)), (Ids{1}));
  EXPECT_EQ(pick(skill(3, 6)), Ids{});
}

TEST_F(AreaTargets, AroundTheCasterOrdersByDistanceThenId) {
  add(20, 100, 102);
  add(10, 102, 100);
  add(30, 99, 99);
  add(40, 104, 104);  // 32 > 25: outside the circle though 4 tiles away
  EXPECT_EQ(pick(skill(5, 5), 10), (Ids{10, 30, 20}));
  for (ObjectId id = 50; id < 56; ++id) add(id, 101, 100);
  EXPECT_EQ(pick(skill(5, 5), 99), (Ids{99, 30, 50, 51, 52}));
}

TEST_F(AreaTargets, TileAreaNeedsItsTileAndTheCastersReach) {
  add(1, 100, 96);  // on the aimed tile
  add(2, 101, 95);
  add(3, 100, 97);  // the main target
  add(4, 100, 93);  // within 3 of the tile, beyond range + area size of the caster
  add(5, 103, 96);
  add(6, 104, 97);  // outside the area
  const auto info = skill(4, 3, 3);
  EXPECT_EQ(pick(info, 3), std::nullopt);
  EXPECT_EQ(pick(info, 3, TilePos{MAP, 100, 96}), (Ids{3, 1, 2, 5}));
  EXPECT_EQ(pick(info, std::nullopt, TilePos{MAP + 1, 100, 96}), Ids{});
}

TEST_F(AreaTargets, RaysNameTheNearestOnEach) {
  add(1, 100, 99);  // straight ahead and close: on all three rays
  EXPECT_EQ(pick(skill(3, 6)), (Ids{1, 1, 1}));
  EXPECT_EQ(pick(skill(3, 6), std::nullopt, TilePos{MAP, 100, 100}), (Ids{1, 1, 1}));  // own tile: heading

  world.monsters.clear();
  add(9, 102, 100);  // on the straight ray toward the aimed tile
  add(4, 103, 101);  // on the ray turned 0.3 toward larger y
  add(5, 100, 98);   // behind the aim
  add(6, 107, 100);  // on the straight ray, out of range
  EXPECT_EQ(pick(skill(3, 6), std::nullopt, TilePos{MAP, 105, 100}), (Ids{9, 4}));
  EXPECT_EQ(pick(skill(3, 6), std::nullopt, TilePos{MAP, 105, 100}, 255), (Ids{9, 4}));

  world.monsters.clear();
  add(8, 100, 97);
  add(3, 101, 97);  // off the straight ray, on the one turned toward larger x
  EXPECT_EQ(pick(skill(3, 6)), (Ids{8, 3}));
}

TEST(FacingDirection, FullTurnIsTwoHundredFiftyFiveSteps) {
  EXPECT_EQ(world::facing_direction(0), 1);
  EXPECT_EQ(world::facing_direction(64), 3);
  EXPECT_EQ(world::facing_direction(128), 5);
  EXPECT_EQ(world::facing_direction(191), 7);
  EXPECT_EQ(world::facing_direction(255), 1);
  EXPECT_EQ(world::facing_direction(230), 0);
}

TEST(AreaCandidates, RemoveById) {
  std::vector<Monster> candidates{{.id = 1}, {.id = 2}, {.id = 1}};
  world::remove_candidate_by_id(candidates, std::nullopt);
  EXPECT_EQ(candidates.size(), 3U);
  world::remove_candidate_by_id(candidates, 1);
  ASSERT_EQ(candidates.size(), 1U);
  EXPECT_EQ(candidates[0].id, 2);
}

}  // namespace
}  // namespace ovrid_client::client::session
