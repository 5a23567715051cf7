/*
 * Checks which entity a shot hits when a summon, a monster or a player fires it. The direction
 * byte gives a line, candidates must lie in a narrow cone around it and within range, and the
 * nearest one wins. The three functions share those limits but differ in whom they accept as a
 * target. Positions come only from the drawn motions, apart from the own character, who is passed
 * in separately with a flag and a point.
 */
#include "combat/shot_targets.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace ovrid_gui::combat {
namespace {

using ovrid_client::world::Monster;
using ovrid_client::world::Player;

constexpr std::uint8_t EAST = 3;  // (1, 0)
// Points along (1, 1), scaled to length 1 before a distance is applied.
constexpr std::uint8_t SOUTH_EAST = 4;

Monster monster(ObjectId id) { return Monster{.id = id}; }
Monster npc(ObjectId id) { return Monster{.id = id, .is_npc = true}; }
// Sets both the owner and the summons flag. Such a monster is a target for monsters, but not for
// summons or players.
Monster summoned(ObjectId id) { return Monster{.owner = "主人", .id = id, .from_summons = true}; }
Player player(ObjectId id) { return Player{.id = id}; }

// Gives a drawn point to the listed ids only. An id left out cannot be hit.
view::Motions at(std::initializer_list<std::pair<ObjectId, TilePoint>> points) {
  view::Motions motions;
  for (const auto& [id, point] : points) motions[id] = view::Motion{.point = point, .direction = {}};
  return motions;
}

TEST(ShotTargets, RangeIsOverHalfATileUpToNineAndAHalf) {
  const std::vector<Monster> monsters{monster(1)};
  struct Case {
    float x;
    bool found;
  };
  // The shooter stands at x = 10, so these are distances 0.5, 0.51, 9.5 and 9.51: the near limit
  // is excluded and the far one included.
  const Case cases[] = {{10.5f, false}, {10.51f, true}, {19.5f, true}, {19.51f, false}};
  for (const Case& c : cases) {
    const ShotTarget shot = shot_target_for_summon({10.0f, 5.0f}, EAST, monsters, at({{1, {c.x, 5.0f}}}));
    EXPECT_EQ(shot.found, c.found) << c.x;
  }
}

TEST(ShotTargets, ConeOfAboutThirtySevenDegrees) {
  const std::vector<Monster> monsters{monster(1)};
  // cos = 0.8 exactly at (4, 3); a little wider misses.
  EXPECT_TRUE(shot_target_for_summon({0, 0}, EAST, monsters, at({{1, {4.0f, 3.0f}}})).found);
  // The cosine here is 4 / 5.06 = 0.79, just under the limit of 0.8.
  EXPECT_FALSE(shot_target_for_summon({0, 0}, EAST, monsters, at({{1, {4.0f, 3.1f}}})).found);
  EXPECT_FALSE(shot_target_for_summon({0, 0}, EAST, monsters, at({{1, {-4.0f, 0.0f}}})).found);
  // Only the low three bits of the byte count: 8 + 4 is south-east.
  EXPECT_TRUE(shot_target_for_summon({0, 0}, 8 + SOUTH_EAST, monsters, at({{1, {3.0f, 3.0f}}})).found);
}

TEST(ShotTargets, NearestWinsAndTiesKeepScanOrder) {
  const std::vector<Monster> monsters{monster(1), monster(2), monster(3)};
  // The distances are 6, 3 and about 3.04, so monster 2 wins although monster 1 is scanned first.
  const ShotTarget nearer =
      shot_target_for_summon({0, 0}, EAST, monsters, at({{1, {6, 0}}, {2, {3, 0}}, {3, {3, 0.5f}}}));
  EXPECT_EQ(nearer, (ShotTarget{true, 2, {3, 0}}));
  // Monster 1 stands on the shooter, too near to count. The other two are equally far, at the
  // square root of 10, so the one scanned first stays.
  const ShotTarget tie = shot_target_for_summon({0, 0}, EAST, monsters, at({{1, {0, 0}}, {2, {3, 1}}, {3, {3, -1}}}));
  EXPECT_EQ(tie.id, 2);
}

TEST(ShotTargets, MissLandsNineTilesOut) {
  // The landing point is 9 tiles along the direction, not the 9.5 up to which a hit counts: 2 + 9
  // / 1.414 is about 8.36 on both axes.
  const ShotTarget miss = shot_target_for_summon({2, 2}, SOUTH_EAST, {}, {});
  EXPECT_FALSE(miss.found);
  EXPECT_NEAR(miss.at.x, 2 + 9 / std::sqrt(2.0f), 1e-5f);
  EXPECT_NEAR(miss.at.y, 2 + 9 / std::sqrt(2.0f), 1e-5f);
}

TEST(ShotTargets, EachShooterHasItsOwnCandidates) {
  const std::vector<Monster> monsters{npc(1), summoned(2), monster(3)};
  const std::vector<Player> players{player(4), player(5)};
  const OwnCandidate own{true, 6, {3, 0}};
  // Nearer than every target the tests below expect, so it would win if its flag were ignored.
  const OwnCandidate gone{false, 6, {1, 0}};
  const std::vector<Monster> hostile{monster(3)};
  // Every candidate on the line, the nearest first in id order: 1 at 1 tile, 2 at 2, ...
  const view::Motions motions = at({{1, {1, 0}}, {2, {2, 0}}, {3, {4, 0}}, {4, {5, 0}}, {5, {7, 0}}});

  EXPECT_EQ(shot_target_for_summon({0, 0}, EAST, monsters, motions).id, 3);  // neither NPC nor summoned
  // The NPC at 1 tile is passed over, and the summoned monster at 2 comes before the own character
  // at 3.
  EXPECT_EQ(shot_target_for_monster({0, 0}, EAST, own, monsters, players, motions).id, 2);
  EXPECT_EQ(shot_target_for_monster({0, 0}, EAST, own, hostile, players, motions).id, 6);
  // The ordinary monster at 4 tiles is nearer than player 4 at 5, yet a monster's shot ignores it.
  EXPECT_EQ(shot_target_for_monster({0, 0}, EAST, gone, hostile, players, motions).id, 4);
  // The summoned monster at 2 tiles is skipped, so the own character at 3 is hit. With that one
  // gone, the ordinary monster at 4 is next.
  EXPECT_EQ(shot_target_for_player({0, 0}, EAST, own, monsters, players, 4, motions).id, 6);
  EXPECT_EQ(shot_target_for_player({0, 0}, EAST, gone, monsters, players, 4, motions).id, 3);
  EXPECT_EQ(shot_target_for_player({0, 0}, EAST, gone, {}, players, 4, motions).id, 5);  // not the shooter
  // Without a drawn point an entity is never hit.
  EXPECT_FALSE(shot_target_for_player({0, 0}, EAST, gone, {}, players, 0, {}).found);
}

}  // namespace
}  // namespace ovrid_gui::combat
