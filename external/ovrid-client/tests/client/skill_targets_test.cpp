#include <gtest/gtest.h>

#include <chrono>

#include "ovrid_client/client/session/skill_targets.hpp"

namespace ovrid_client::client::session {
namespace {

using Ids = std::vector<ObjectId>;
constexpr std::uint8_t MAP = 4;
constexpr region::Heading NORTH = 0;

// Area kind 5 puts the main target first and then every monster in range, so the result shows
// which main target the command's form passed on.
class SkillTargets : public ::testing::Test {
 protected:
  SkillTargets() {
    world.own.map = MAP;
    world.own.x = 100;
    world.own.y = 100;
    for (ObjectId id : {ObjectId{1}, ObjectId{2}}) {
      world.monsters.insert_or_assign(
          id, world::Monster{.name = "m", .id = id, .map = MAP, .x = 100, .y = static_cast<std::uint8_t>(100 - id)});
    }
  }

  world::World world{"Self", std::chrono::steady_clock::time_point{}};
  data::SkillInfo around{.name = "around", .range = 6, .area_kind = 5, .area_size = 0};
};

TEST_F(SkillTargets, MainTargetComesFromTheCommandForm) {
  struct Case {
    const char* form;
    AttackSpec spec;
    Ids expected;
  };
  const Case cases[] = {
      {"plain", AttackSpec::Plain{2}, {2, 1}},
      {"on target", AttackSpec::OnTarget{2, 9}, {2, 1}},
      {"caster area, aimed", AttackSpec::CasterArea{true, 2, 9}, {2, 1}},
      {"caster area, not aimed", AttackSpec::CasterArea{false, 2, 9}, {1, 2}},
      {"at tile", AttackSpec::AtTile{9, 100, 98}, {1, 2}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(skill_targets(around, world, c.spec, std::nullopt, NORTH), c.expected) << c.form;
  }
}

TEST_F(SkillTargets, NoSkillNoTargetsAndTheCheckedTileIsTheAim) {
  EXPECT_EQ(skill_targets(std::nullopt, world, AttackSpec::Plain{1}, std::nullopt, NORTH), std::nullopt);

  // A tile-aimed area names nothing without the checked tile, and the monsters near it with one.
  const data::SkillInfo at_tile{.name = "tile", .range = 6, .area_kind = 4, .area_size = 1};
  const AttackSpec spec = AttackSpec::AtTile{9, 100, 98};
  EXPECT_EQ(skill_targets(at_tile, world, spec, std::nullopt, NORTH), std::nullopt);
  EXPECT_EQ(skill_targets(at_tile, world, spec, region::TilePos{MAP, 100, 98}, NORTH), (Ids{2, 1}));
}

}  // namespace
}  // namespace ovrid_client::client::session
