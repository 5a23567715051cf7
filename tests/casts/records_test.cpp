/*
 * Checks the short-lived records kept while something casts, strikes or fades. The time-based
 * tests hand each record keeper explicit instants counted from one fixed start, so nothing waits
 * on a real clock. A call first stores a record under an id or owner, a query then derives
 * progress or opacity from the record's age, and expire drops what has run out. Most expectations
 * sit exactly on, or one nanosecond before, the moment a record ends, because the end itself no
 * longer counts.
 */
#include <gtest/gtest.h>

#include <optional>

#include "casts/attack_poses.hpp"
#include "casts/blows.hpp"
#include "casts/fades.hpp"
#include "casts/merle_strikes.hpp"
#include "casts/tile_marks.hpp"

namespace ovrid_gui::casts {
namespace {

using namespace std::chrono_literals;
using ovrid_client::proto::msg::ItemCode;

// Lies away from the clock's zero, so a record stamped with it differs from a default-constructed
// instant.
const Instant T0 = Instant{} + 1000s;

TEST(Blows, ProgressByAttackKind) {
  Blows blows;
  blows.start(1, T0, TilePoint{2.0f, -1.0f});
  blows.start_pose(2, T0);
  EXPECT_FALSE(blow_progress(blows, 3, AttackKind::Over, T0));

  // The length depends on the attack kind given to the query, not on the record: 400 ms of a 450
  // ms shot is 0.889, while the same record read as Over is finished at 360 ms.
  const auto shot = blow_progress(blows, 1, AttackKind::Shoot, T0 + 400ms);
  ASSERT_TRUE(shot);
  EXPECT_NEAR(shot->progress, 0.889f, 0.001f);
  EXPECT_EQ(shot->aim, (TilePoint{2.0f, -1.0f}));
  EXPECT_FALSE(shot->pose);
  EXPECT_FALSE(blow_progress(blows, 1, AttackKind::Over, T0 + 360ms));
  EXPECT_TRUE(blow_progress(blows, 1, AttackKind::Over, T0 + 360ms - 1ns));

  EXPECT_FALSE(blow_progress(blows, 2, AttackKind::Over, T0));  // a pose shows only on a staff
  // Half of 400 ms, which is how long a pose lasts.
  const auto pose = blow_progress(blows, 2, AttackKind::Up, T0 + 200ms);
  ASSERT_TRUE(pose);
  EXPECT_FLOAT_EQ(pose->progress, 0.5f);
  EXPECT_TRUE(pose->pose);
  EXPECT_FALSE(blow_progress(blows, 2, AttackKind::Up, T0 + 400ms));

  blows.start(2, T0 + 100ms, std::nullopt);  // a swing replaces the pose
  EXPECT_FALSE(blows.find(2)->pose);
  // expire knows no attack kind and goes by age alone: record 1 is 450 ms old and goes, while the
  // restarted record 2 is only 350 ms old and stays.
  blows.expire(T0 + 450ms);
  EXPECT_FALSE(blows.find(1));
  EXPECT_TRUE(blows.find(2));
}

TEST(Blows, PoseLiftRisesHoldsAndFalls) {
  struct Case {
    float progress;
    int lift;
  };
  // The values fit a rise to 3 over the first fifth and a fall over the last three tenths, rounded
  // to the nearest whole: 0.1 / 0.2 * 3 = 1.5 gives 2, and at 0.8 the fall gives 0.2 / 0.3 * 3 =
  // 2.
  const Case cases[] = {{0.0f, 0}, {0.1f, 2}, {0.19f, 3}, {0.2f, 3}, {0.69f, 3}, {0.8f, 2}, {0.9f, 1}, {0.99f, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(pose_lift(AttackKind::Up, BlowState{std::nullopt, c.progress, true}), c.lift) << c.progress;
  }
  // Half way through would give the full lift, so these zeros come from the missing pose flag, the
  // other attack kind and the missing blow.
  EXPECT_EQ(pose_lift(AttackKind::Up, BlowState{std::nullopt, 0.5f, false}), 0);
  EXPECT_EQ(pose_lift(AttackKind::Over, BlowState{std::nullopt, 0.5f, true}), 0);
  EXPECT_EQ(pose_lift(AttackKind::Up, std::nullopt), 0);
}

TEST(Blows, WeaponBlowKindChecksTheBowFirst) {
  struct Case {
    std::optional<ItemCode> right;
    std::optional<ItemCode> left;
    std::uint8_t kind;
  };
  // The result follows the item group: 2 for group 4, 1 for group 5, 0 for groups 0 and 2. Groups
  // 6 and 7 give no blow of their own.
  const Case cases[] = {
      {ItemCode{5, 0}, ItemCode{4, 17}, 2},          // a bow in the second hand beats a staff
      {ItemCode{4, 20}, std::nullopt, NO_BLOW},      // index 20 shoots only from the second hand
      {ItemCode{4, 23}, std::nullopt, 2},            // a crossbow
      {ItemCode{4, 8}, ItemCode{0, 1}, 2},
      {ItemCode{0, 3}, ItemCode{5, 1}, 0},           // the first hand decides
      {ItemCode{5, 2}, std::nullopt, 1},
      {ItemCode{6, 2}, ItemCode{5, 2}, 1},           // a shield falls through to the second hand
      {ItemCode{6, 2}, ItemCode{2, 2}, 0},
      {ItemCode{6, 2}, ItemCode{7, 2}, NO_BLOW},
      {std::nullopt, ItemCode{4, 7}, NO_BLOW},       // bolts alone
      {std::nullopt, std::nullopt, NO_BLOW},
  };
  for (const Case& c : cases) {
    // On failure a hand prints as group * 100 + index, so {4, 17} reads 417, and an empty hand
    // reads -1.
    EXPECT_EQ(weapon_blow_kind({c.right, c.left}), c.kind)
        << (c.right ? c.right->group * 100 + c.right->index : -1) << " "
        << (c.left ? c.left->group * 100 + c.left->index : -1);
  }
}

TEST(MerleStrikes, OneStrikePerOwnerForHalfASecond) {
  MerleStrikes strikes;
  strikes.strike(1, 10, T0);
  strikes.strike(2, 20, T0 + 100ms);
  // The second strike of owner 1 removes its first and goes to the back, which moves owner 2 to
  // the front.
  strikes.strike(1, 11, T0 + 200ms);
  ASSERT_EQ(strikes.entries().size(), 2u);
  EXPECT_EQ(strikes.entries()[0], (MerleStrike{T0 + 100ms, 2, 20}));
  EXPECT_EQ(strikes.entries()[1], (MerleStrike{T0 + 200ms, 1, 11}));
  EXPECT_TRUE(strikes.is_striking(1));

  // Owner 2 struck at 100 ms, so its half second ends at exactly 600 ms. Owner 1 runs on until 700
  // ms.
  strikes.expire(T0 + 600ms - 1ns);
  EXPECT_EQ(strikes.entries().size(), 2u);
  strikes.expire(T0 + 600ms);
  EXPECT_FALSE(strikes.is_striking(2));
  EXPECT_TRUE(strikes.is_striking(1));
}

TEST(TileMarks, NameMarkReplacesOnlyThatPlayersName) {
  TileMarks marks;
  marks.put_plain(1.0f, 1.0f, T0);
  marks.put_text(5, "甲", 2.0f, 2.0f, T0);
  marks.put_plain(1.0f, 1.0f, T0);  // plain marks may share place and time
  marks.put_text(6, "乙", 3.0f, 3.0f, T0);
  // The older mark of player 5 is taken out and the new one appended, so five calls leave four
  // marks and player 6 moves up to index 2.
  marks.put_text(5, "甲", 4.0f, 4.0f, T0 + 1s);
  ASSERT_EQ(marks.marks().size(), 4u);
  EXPECT_FALSE(marks.marks()[0].text);
  EXPECT_FALSE(marks.marks()[1].text);
  EXPECT_EQ(marks.marks()[2].id, 6);
  EXPECT_EQ(marks.marks()[3], (TileMark{5, "甲", T0 + 1s, 4.0f, 4.0f}));

  // CAP more marks on top of the four must push out the oldest. The old front had x = 1, so an x
  // of 0 at the front shows that the first mark of this loop now leads.
  for (std::size_t i = 0; i < TileMarks::CAP; ++i) marks.put_plain(static_cast<float>(i), 0.0f, T0);
  ASSERT_EQ(marks.marks().size(), TileMarks::CAP);
  EXPECT_EQ(marks.marks().front().x, 0.0f);
}

TEST(Fades, FadeInOnlyTurnsAFadingOutRecord) {
  Fades fades;
  // Without a record there is nothing to turn round: the call must not create one, and a missing
  // record reads as fully visible.
  EXPECT_FALSE(start_fade_in(fades, 1, T0));
  EXPECT_TRUE(fades.empty());
  EXPECT_EQ(mob_fade(fades, 1, T0), 1.0f);

  start_fade_out(fades, 1, T0);
  // Fading out takes 600 ms, so 300 ms leaves half.
  EXPECT_FLOAT_EQ(mob_fade(fades, 1, T0 + 300ms), 0.5f);
  EXPECT_TRUE(start_fade_in(fades, 1, T0 + 1s));
  EXPECT_EQ(fades.at(1), (FadeRecord{true, T0 + 1s}));
  // A repeated call must leave the start alone, or the fade would begin again each time. From T0 +
  // 1s it takes 700 ms, so 350 ms later it reads 0.5, and long after the end it stays at 1.
  EXPECT_FALSE(start_fade_in(fades, 1, T0 + 2s));
  EXPECT_EQ(fades.at(1).start, T0 + 1s);
  EXPECT_FLOAT_EQ(mob_fade(fades, 1, T0 + 1350ms), 0.5f);
  EXPECT_EQ(mob_fade(fades, 1, T0 + 5s), 1.0f);

  start_fade_out(fades, 1, T0 + 3s);  // a fading-in record turns round too
  EXPECT_EQ(fades.at(1), (FadeRecord{false, T0 + 3s}));
}

TEST(AttackPoses, NextAttackReplacesTheRecord) {
  AttackPoses poses;
  // The later call overwrites the time and the value together, so nothing of the first call's true
  // survives.
  poses.record(4, T0, true);
  poses.record(4, T0 + 1s, false);
  EXPECT_EQ(poses.poses().at(4), (AttackPose{T0 + 1s, 0}));
}

}  // namespace
}  // namespace ovrid_gui::casts
