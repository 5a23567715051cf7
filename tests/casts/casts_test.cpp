/*
 * Checks how skill numbers turn into casts and how Casts keeps its two stores: the list of running
 * casts and the charge timer held per caster. The tests pass in their own instants as offsets from
 * T0, so the limits can be probed to the nanosecond without waiting. Charges and casts meet in
 * push_skill, which can start a charge, or end one and hand its level to the cast as the variant.
 */
#include "casts/casts.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace ovrid_gui::casts {
namespace {

using namespace std::chrono_literals;

// Sits well after the epoch, so that T0 - 1s in the progress test is still a positive time.
const Instant T0 = Instant{} + 1000s;

TEST(SkillCast, FormsOfTheSkills) {
  struct Case {
    std::uint8_t skill;
    std::optional<CastForm> form;
  };
  const Case cases[] = {
      {0, std::nullopt},  {1, CastForm{13, 0}}, {11, CastForm{21, 1}}, {15, std::nullopt}, {18, std::nullopt},
      {23, CastForm{19, 4}}, {24, CastForm{27, 0}}, {40, CastForm{4, 0}}, {41, CastForm{0, 0}},
      {48, CastForm{15, 3}}, {55, CastForm{19, 5}}, {58, std::nullopt}, {65, CastForm{25, 0}},
      {66, std::nullopt}, {255, std::nullopt},
  };
  // The int conversion makes a failure print the skill as a number; a std::uint8_t would be
  // streamed as a character.
  for (const Case& c : cases) EXPECT_EQ(skill_cast(c.skill), c.form) << int{c.skill};

  int with_cast = 0;
  // The counter is an int because a std::uint8_t would wrap from 255 to 0 and the loop would not
  // end.
  for (int skill = 0; skill < 256; ++skill) with_cast += skill_cast(static_cast<std::uint8_t>(skill)).has_value();
  // A census of the whole byte range: giving one more skill a cast, or taking one away, changes
  // this number even if the table above still passes.
  EXPECT_EQ(with_cast, 37);
  for (const std::uint8_t arrow : {24, 51, 52}) EXPECT_TRUE(is_arrow_cast(arrow));
  EXPECT_FALSE(is_arrow_cast(19));
}

TEST(SkillCast, DurationsByKindAndVariant) {
  struct Case {
    std::uint8_t kind;
    std::uint8_t variant;
    long ms;
  };
  // Kind 4 grows with its variant: 1100 + 7 * 40 = 1380 and 1100 + 12 * 40 = 1580, and variant 200
  // lasts no longer than 12.
  const Case cases[] = {
      {0, 0, 500},   {4, 0, 1100},  {4, 7, 1380},  {4, 12, 1580}, {4, 200, 1580}, {10, 0, 3600},
      {15, 0, 900},  {15, 1, 1500}, {15, 2, 900},  {15, 3, 1200}, {17, 0, 3200},  {19, 0, 450},
      {19, 1, 400},  {19, 3, 450},  {19, 4, 550},  {19, 5, 550},  {19, 6, 450},   {26, 0, 320},
      {29, 0, 550},  {30, 0, 1200}, {31, 9, 1000},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(cast_duration(c.kind, c.variant).count(), c.ms) << int{c.kind} << "/" << int{c.variant};
  }
}

TEST(Casts, SkillPushTakesHeadingPlaceAndCasterPosition) {
  Casts casts;
  const Place target = Place::on_entity(9, {4.0f, 5.0f});
  casts.push_skill(3, 4, {1.5f, 2.5f}, {0.0f, 1.0f}, target, T0);
  ASSERT_EQ(casts.running().size(), 1u);
  const Cast& cast = casts.running()[0];
  EXPECT_EQ(cast.kind, 8);
  EXPECT_EQ(cast.caster, 3);
  EXPECT_EQ(cast.target, target);
  EXPECT_EQ(cast.cast_at, (TilePoint{1.5f, 2.5f}));
  // The heading (0, 1) gives atan2(1, 0), a quarter turn: y is the first argument.
  EXPECT_FLOAT_EQ(cast.angle, std::atan2(1.0f, 0.0f));

  casts.push_arrival(3, T0);
  casts.push_shot(3, Place::point({7.0f, 7.0f}), T0);
  casts.push_level_up(3, T0);
  casts.push_item_effect(3, T0);
  const std::uint8_t kinds[] = {8, ARRIVAL_KIND, SHOT_KIND, LEVEL_UP_KIND, ITEM_BURST_KIND};
  // Pushes append, so the index in the list is the order of the calls.
  for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(casts.running()[i].kind, kinds[i]);
  EXPECT_EQ(casts.running()[2].target, Place::point({7.0f, 7.0f}));
  EXPECT_EQ(casts.running()[3].target.tag, PlaceTag::None);
  EXPECT_FALSE(casts.running()[4].cast_at);
}

TEST(Casts, NovaChargeStartsLevelsAndFeedsTheNova) {
  Casts casts;
  casts.set_charge(1, 3, T0);
  // The charge skill restarts the timer already there: the start moves to T0 + 2s and level 3
  // falls back to 0. It adds no running cast.
  casts.push_skill(1, NOVA_CHARGE_SKILL, {}, {1, 0}, Place::none(), T0 + 2s);
  EXPECT_TRUE(casts.running().empty());
  ASSERT_TRUE(casts.charges().contains(1));
  EXPECT_EQ(casts.charges().at(1), (ChargeTimer{T0 + 2s, std::nullopt, 0}));

  // On a live charge only the level changes; the start stays at T0 + 2s, so raising the level does
  // not prolong the charge.
  casts.set_charge(1, 7, T0 + 3s);
  EXPECT_EQ(casts.charges().at(1), (ChargeTimer{T0 + 2s, std::nullopt, 7}));

  // Skill 40 takes the level as its variant and removes the charge: level 7 gives 1100 + 280 =
  // 1380 ms.
  casts.push_skill(1, 40, {}, {1, 0}, Place::none(), T0 + 4s);
  EXPECT_FALSE(casts.charges().contains(1));
  ASSERT_EQ(casts.running().size(), 1u);
  EXPECT_EQ(casts.running()[0].variant, 7);
  EXPECT_EQ(casts.running()[0].duration(), 1380ms);

  // Caster 2 has no charge, so the variant is 0.
  casts.push_skill(2, 40, {}, {1, 0}, Place::none(), T0);
  EXPECT_EQ(casts.running()[1].variant, 0);

  casts.set_charge(5, 200, T0);
  casts.push_skill(5, 40, {}, {1, 0}, Place::none(), T0);
  EXPECT_EQ(casts.running()[2].duration(), 1580ms);

  // A skill without an effect still ends the charge.
  casts.set_charge(6, 1, T0);
  casts.push_skill(6, 18, {}, {1, 0}, Place::none(), T0);
  EXPECT_FALSE(casts.charges().contains(6));
  EXPECT_EQ(casts.running().size(), 3u);
}

TEST(Casts, ChargeEndsAfterTwelveSecondsOrOneAfterRelease) {
  Casts casts;
  casts.set_charge(1, 0, T0);
  casts.set_charge(2, 0, T0);
  casts.release_charge(2, T0 + 5s);
  casts.release_charge(2, T0 + 8s);  // already released: keeps the first release
  EXPECT_EQ(casts.charges().at(2).release, T0 + 5s);
  casts.release_charge(3, T0);  // none: nothing
  EXPECT_FALSE(casts.charges().contains(3));

  // Released at T0 + 5s, charge 2 ends at exactly T0 + 6s; had the second release counted, it
  // would last until T0 + 9s.
  casts.expire_charges(T0 + 6s - 1ns);
  EXPECT_TRUE(casts.charges().contains(2));
  casts.expire_charges(T0 + 6s);
  EXPECT_FALSE(casts.charges().contains(2));
  // Charge 1 was never released, so its twelve seconds run from the start. The probes go forward
  // in time because an expired charge is erased.
  casts.expire_charges(T0 + 12s - 1ns);
  EXPECT_TRUE(casts.charges().contains(1));
  casts.expire_charges(T0 + 12s);
  EXPECT_FALSE(casts.charges().contains(1));

  casts.set_charge(4, 0, T0);
  casts.end_charge(4);
  EXPECT_TRUE(casts.charges().empty());
}

TEST(Casts, ProgressAndExpiryFollowTheDuration) {
  Casts casts;
  casts.push_shot(1, Place::none(), T0);  // 320 ms
  const Cast shot = casts.running()[0];
  // Progress is held between 0 and 1, even before the start; 160 of 320 ms gives 0.5.
  EXPECT_EQ(shot.progress(T0 - 1s), 0.0f);
  EXPECT_FLOAT_EQ(shot.progress(T0 + 160ms), 0.5f);
  EXPECT_EQ(shot.progress(T0 + 320ms), 1.0f);
  EXPECT_EQ(shot.progress(T0 + 1h), 1.0f);

  casts.push_level_up(1, T0);  // 1200 ms
  casts.retain_running(T0 + 320ms - 1ns);
  EXPECT_EQ(casts.running().size(), 2u);
  // A cast is dropped at the very instant its duration is reached, while the 1200 ms level-up
  // stays.
  casts.retain_running(T0 + 320ms);
  ASSERT_EQ(casts.running().size(), 1u);
  EXPECT_EQ(casts.running()[0].kind, LEVEL_UP_KIND);
}

TEST(Casts, RunningListDropsTheOldestPastItsCap) {
  Casts casts;
  // Casters are numbered from 0 in push order, so the 44 surplus pushes drive out casters 0 to 43
  // and leave 44 in front.
  for (std::size_t i = 0; i < Casts::RUNNING_CAP + 44; ++i) casts.push_arrival(static_cast<ObjectId>(i), T0);
  ASSERT_EQ(casts.running().size(), Casts::RUNNING_CAP);
  EXPECT_EQ(casts.running().front().caster, 44);
  EXPECT_EQ(casts.running().back().caster, Casts::RUNNING_CAP + 43);
}

TEST(Casts, WhirlFacingReadsTheNewestWhirl) {
  Casts casts;
  EXPECT_FALSE(casts.whirl_facing(1, T0));
  casts.push_skill(1, 41, {}, {1.0f, 0.0f}, Place::none(), T0);   // angle 0: faces right
  EXPECT_EQ(casts.whirl_facing(1, T0), false);
  // Both whirls start at T0, so the later push decides, not a later time.
  casts.push_skill(1, 41, {}, {-1.0f, 0.0f}, Place::none(), T0);  // angle pi: faces left
  EXPECT_EQ(casts.whirl_facing(1, T0), true);
  EXPECT_FALSE(casts.whirl_facing(2, T0));
}

}  // namespace
}  // namespace ovrid_gui::casts
