/*
 * Checks which combat sounds may play and how loud. Hit and pain sounds each have their own
 * minimum gap, a monster's attack sound can be held back for its next hit, and volume falls in a
 * straight line with distance. For hits, asking and recording are separate calls, while
 * take_pain_sound does both at once.
 */
#include "combat/combat_sounds.hpp"

#include <gtest/gtest.h>

namespace ovrid_gui::combat {
namespace {

using namespace std::chrono_literals;

const Instant T0 = Instant{} + 1000s;

TEST(CombatSounds, HitAndPainLimitsRunApart) {
  CombatSounds sounds;
  EXPECT_TRUE(sounds.hit_sound_due(T0));
  sounds.hit_sound_played(T0);
  // The gap for hits is 250 ms and for pain 500 ms. Each ends exactly on its last millisecond, so
  // a pain sound at 100 ms allows the next at 600 ms.
  EXPECT_FALSE(sounds.hit_sound_due(T0 + 249ms));
  EXPECT_TRUE(sounds.hit_sound_due(T0 + 250ms));

  EXPECT_TRUE(sounds.take_pain_sound(T0 + 100ms));
  EXPECT_FALSE(sounds.take_pain_sound(T0 + 599ms));
  EXPECT_EQ(sounds.last_pain(), T0 + 100ms);  // a refused one does not move the limit
  EXPECT_TRUE(sounds.take_pain_sound(T0 + 600ms));
  EXPECT_EQ(sounds.last_hit(), T0);
}

TEST(CombatSounds, DeferredSoundServesOnlyTheNextHitOfItsMonster) {
  CombatSounds sounds;
  sounds.defer_attack_sound(5, 40);
  EXPECT_EQ(sounds.take_deferred_sound(true, 5), 40);
  EXPECT_FALSE(sounds.take_deferred_sound(true, 5));  // taken once

  sounds.defer_attack_sound(5, 40);
  EXPECT_FALSE(sounds.take_deferred_sound(true, 6));
  EXPECT_FALSE(sounds.take_deferred_sound(true, 5));  // the other hit disarmed it

  sounds.defer_attack_sound(5, 40);
  // A call with false gives no sound even for the right monster, and it still clears the held one.
  EXPECT_FALSE(sounds.take_deferred_sound(false, 5));
  EXPECT_FALSE(sounds.sound_deferred());
}

TEST(CombatSounds, VolumeFallsToNothingAtSixteenTiles) {
  // An unknown position gives no volume at all, which differs from the 0 of a sound too far away.
  EXPECT_FALSE(positioned_volume({0, 0}, std::nullopt));
  EXPECT_EQ(positioned_volume({3, 4}, TilePoint{3, 4}), 1.0f);
  EXPECT_FLOAT_EQ(*positioned_volume({0, 0}, TilePoint{6, 8}), 1.0f - 10.0f / 16.0f);
  EXPECT_EQ(positioned_volume({0, 0}, TilePoint{0, 16}), 0.0f);
  // The formula 1 - distance / 16 would be negative here, so the result stops at 0.
  EXPECT_EQ(positioned_volume({0, 0}, TilePoint{30, 0}), 0.0f);
}

}  // namespace
}  // namespace ovrid_gui::combat
