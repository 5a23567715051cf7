/*
 * Checks the arithmetic beneath the animation: how far a drawn point moves towards its target in
 * one frame, and when the walk phase reports a footstep. The tables start each row from a fresh
 * motion or phase, so no row depends on an earlier one.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "figures/animate/glide.hpp"
#include "figures/animate/walk_cycle.hpp"

namespace ovrid_gui::figures::animate {


namespace {

TEST(Glide, StepsFasterTheFurtherBehindAndSnapsJumpsAndArrivals) {
  struct Row {
    const char* name;
    TilePoint from;
    TilePoint target;
    float dt;
    TilePoint point;
    TilePoint direction;
    bool on_its_way;
  };
  const TilePoint before{0.0f, 1.0f};  // the direction the motion had
  // Speed grows with the gap: half a tile behind moves at about 3.5 tiles a second (0.1765 /
  // 0.05), six tiles behind at about 9. The rows at seven tiles and under 0.001 land on the target
  // and keep the old direction, while the tenth arrives by moving and so takes the new one.
  const Row rows[] = {
      {"half a tile behind", {10.0f, 10.0f}, {10.5f, 10.0f}, 0.05f, {10.0f + 0.176515f, 10.0f}, {1, 0}, true},
      {"a tenth arrives", {10.0f, 10.0f}, {10.0f, 9.9f}, 0.05f, {10.0f, 9.9f}, {0, -1}, false},
      {"a teleport of 7 jumps", {10.0f, 10.0f}, {17.0f, 10.0f}, 0.05f, {17.0f, 10.0f}, before, false},
      {"exactly 6 still glides", {10.0f, 10.0f}, {16.0f, 10.0f}, 0.05f, {10.0f + 0.451515f, 10.0f}, {1, 0}, true},
      {"a gap under 0.001 snaps", {10.0f, 10.0f}, {10.0005f, 10.0f}, 0.05f, {10.0005f, 10.0f}, before, false},
  };
  for (const Row& row : rows) {
    Motion motion{row.from, before, 0, 0};
    // 3 and 4 match no target, so the checks below show that the tile is stored as passed and not
    // derived from the point.
    const GlideStep step = step_toward_point(motion, row.target, 3, 4, row.dt);
    EXPECT_NEAR(motion.point.x, row.point.x, 1e-4) << row.name;
    EXPECT_NEAR(motion.point.y, row.point.y, 1e-4) << row.name;
    EXPECT_NEAR(motion.direction.x, row.direction.x, 1e-6) << row.name;
    EXPECT_NEAR(motion.direction.y, row.direction.y, 1e-6) << row.name;
    EXPECT_EQ(step.on_its_way, row.on_its_way) << row.name;
    EXPECT_EQ(step.point, motion.point) << row.name;
    EXPECT_EQ(motion.tile_x, 3) << row.name;
    EXPECT_EQ(motion.tile_y, 4) << row.name;
  }
}

TEST(Glide, FacingTakesTheLowThreeBits) {
  // 10 & 7 is 2, so higher bits don't matter.
  const TilePoint facing = facing_direction(10);
  EXPECT_NEAR(facing.x, 1.0f / std::sqrt(2.0f), 1e-6);
  EXPECT_NEAR(facing.y, -1.0f / std::sqrt(2.0f), 1e-6);
  EXPECT_EQ(facing_direction(7), (TilePoint{-1.0f, 0.0f}));
}

TEST(WalkPhase, StepsAtOneAndAHalfAndFourAndAHalfAndRestartsAfterStanding) {
  struct Row {
    const char* name;
    WalkPhase before;
    bool moving;
    float dt;
    float phase;
    bool footstep;
  };
  // The phase gains 8.25 a second and wraps at 6, so 5.9 plus 0.3 becomes 0.2. Standing adds to
  // idle instead: 0.09 s leaves the phase alone, while 0.05 + 0.05 = 0.1 s restarts it at 0.
  const Row rows[] = {
      {"passes 1.5", {1.0f, 0.0f}, true, 0.6f / 8.25f, 1.6f, true},
      {"wraps without a step", {5.9f, 0.0f}, true, 0.3f / 8.25f, 0.2f, false},
      {"passes 4.5", {4.4f, 0.0f}, true, 0.2f / 8.25f, 4.6f, true},
      {"stands a little", {2.0f, 0.0f}, false, 0.09f, 2.0f, false},
      {"stands long enough", {2.0f, 0.05f}, false, 0.05f, 0.0f, false},
  };
  for (const Row& row : rows) {
    WalkPhase walk = row.before;
    EXPECT_EQ(advance_walk_phase(walk, row.moving, row.dt), row.footstep) << row.name;
    EXPECT_NEAR(walk.phase, row.phase, 1e-5) << row.name;
  }
  WalkPhase walk{3.0f, 0.5f};
  advance_walk_phase(walk, true, 0.01f);
  EXPECT_EQ(walk.idle, 0.0f) << "moving clears the time stood";
}

}  // namespace
}  // namespace ovrid_gui::figures::animate
