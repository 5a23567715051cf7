/*
 * Pins the arithmetic from class, agility and worn items to a pair of speeds, and from a speed to
 * the length of a swing. attack_speeds gives the attack and magic speed; SwingTiming::for_weapon
 * or for_skill picks the base step, frame count and speed kind, and SwingTiming::duration joins
 * both into milliseconds. A duration is a whole number of 40 ms ticks, rounded up. The tables hold
 * exact results, so a changed divisor, rounding or slot rule shows up as a failing row.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "ovrid_client/world/swing_timing.hpp"
#include "world_items.hpp"

namespace ovrid_client::world {
namespace {

using test::item;

constexpr ClassByte DARK_WIZARD = 0x00;
constexpr ClassByte DARK_KNIGHT = 0x20;
constexpr ClassByte ELF = 0x40;
constexpr ClassByte DARK_LORD = 0x80;

// Keyed by item group and number, as in the first two arguments of item(). {0, 9} and group 13
// have no row, which lets the cases below test other bonuses without any weapon speed mixed in.
const WeaponSpeeds SPEEDS{{{0, 1}, 40}, {{0, 2}, 35}, {{4, 0}, 50}, {{4, 15}, 30}, {{12, 5}, 6}};

TEST(AttackSpeeds, AgilityIsDividedByTheFamilyDivisors) {
  EXPECT_EQ(attack_speeds(DARK_WIZARD, 100, {}, SPEEDS, false), (AttackSpeeds{5, 10}));
  // No whole divisor turns 100 into exactly 6, so this case also shows that the quotient is cut to
  // an integer.
  EXPECT_EQ(attack_speeds(DARK_KNIGHT, 100, {}, SPEEDS, false), (AttackSpeeds{6, 5}));
  EXPECT_EQ(attack_speeds(ELF, 100, {}, SPEEDS, false), (AttackSpeeds{2, 2}));
  EXPECT_EQ(attack_speeds(DARK_LORD, 100, {}, SPEEDS, false), (AttackSpeeds{10, 10}));
  EXPECT_EQ(attack_speeds(0xE0, 100, {}, SPEEDS, false), (AttackSpeeds{5, 10}));
  // The last argument adds a flat 20 to both speeds: 5 becomes 25 and 10 becomes 30.
  EXPECT_EQ(attack_speeds(DARK_WIZARD, 100, {}, SPEEDS, true), (AttackSpeeds{25, 30}));
}

// Each case: what is worn, and the bonus it adds to both speeds (agility 0).
struct BonusCase {
  std::string what;
  Inventory inventory;
  unsigned bonus;
};

TEST(AttackSpeeds, WornItemsAddTheirBonus) {
  // Weapon speeds use integer division: (40 + 35) / 2 = 37, and with the first broken (0 + 35) / 2
  // = 17. Averaging the arrows' 30 with the bow's 50 would give 40, not the expected 50. Bit 0x04
  // is the excellent bit that counts; 0x3B is the other five of the low six. In the last row, 21
  // is three times 7, from both weapons and slot 9; then come 37 for the weapons, 10 for the ring,
  // 6 for slot 5 and 5 for the pendant.
  const BonusCase cases[] = {
      {"two weapons give their integer mean", {{0, item(0, 1)}, {1, item(0, 2)}}, 37},
      {"one weapon in the left hand", {{1, item(0, 2)}}, 35},
      {"arrows beside a bow are not averaged", {{0, item(4, 0)}, {1, item(4, 15)}}, 50},
      {"a broken weapon adds no speed", {{0, item(0, 1, 0)}}, 0},
      {"a broken weapon still halves its partner", {{0, item(0, 1, 0)}, {1, item(0, 2)}}, 17},
      {"an item unknown to the table", {{0, item(0, 9)}}, 0},
      {"a ring of level 3 in slot 10", {{10, item(13, 20, 10, 3)}}, 10},
      {"rings in both slots count once", {{10, item(13, 20, 10, 3)}, {11, item(13, 20, 10, 0)}}, 10},
      {"a ring of level 1", {{11, item(13, 20, 10, 1)}}, 0},
      {"a worn-out ring", {{11, item(13, 20, 0, 0)}}, 0},
      {"slot 5 takes its table speed", {{5, item(12, 5)}}, 6},
      {"slot 5 broken", {{5, item(12, 5, 0)}}, 0},
      {"an excellent weapon", {{0, item(0, 9, 50, 0, 0x04)}}, 7},
      {"excellent arrows count, though they add no weapon speed", {{1, item(4, 15, 50, 0, 0x04)}}, 7},
      {"other excellent bits", {{0, item(0, 9, 50, 0, 0x3B)}}, 0},
      {"an excellent ring in slot 9", {{9, item(13, 25, 50, 0, 0x04)}}, 7},
      {"an excellent item of another kind in slot 9", {{9, item(13, 14, 50, 0, 0x04)}}, 0},
      {"excellent and broken", {{9, item(13, 12, 0, 0, 0x04)}}, 0},
      {"an excellent pendant in slot 8", {{8, item(13, 3, 50, 0, 0x04)}}, 5},
      {"a plain pendant in slot 8", {{8, item(13, 3)}}, 0},
      {"everything at once",
       {{0, item(0, 1, 50, 0, 0x04)}, {1, item(0, 2, 50, 0, 0x04)}, {5, item(12, 5)}, {8, item(13, 3, 9, 0, 0x04)},
        {9, item(13, 13, 9, 0, 0x04)}, {10, item(13, 20, 9, 0)}},
       21 + 37 + 10 + 6 + 5},
  };
  for (const BonusCase& c : cases) {
    const auto bonus = static_cast<std::uint16_t>(c.bonus);
    EXPECT_EQ(attack_speeds(DARK_WIZARD, 0, c.inventory, SPEEDS, false), (AttackSpeeds{bonus, bonus})) << c.what;
  }
}

TEST(SwingTiming, PlainAttackBaseFollowsTheWeapon) {
  EXPECT_FLOAT_EQ(SwingTiming::for_weapon({}).base, 0.6F);
  EXPECT_FLOAT_EQ(SwingTiming::for_weapon({{0, item(4, 0)}}).base, 0.3F);
  EXPECT_FLOAT_EQ(SwingTiming::for_weapon({{0, item(0, 1)}}).base, 0.25F);
  EXPECT_FLOAT_EQ(SwingTiming::for_weapon({{0, item(0, 1, 0)}}).base, 0.25F);  // broken, still held
  // Arrows in slot 0 do not settle the base: the weapon in slot 1 does.
  EXPECT_FLOAT_EQ(SwingTiming::for_weapon({{0, item(4, 15)}, {1, item(4, 1)}}).base, 0.3F);
  EXPECT_FLOAT_EQ(SwingTiming::for_weapon({{0, item(4, 15)}}).base, 0.6F);  // arrows alone
  EXPECT_FLOAT_EQ(SwingTiming::for_weapon({{0, item(6, 1)}}).base, 0.6F);   // a shield
  EXPECT_EQ(SwingTiming::for_weapon({}).frames, 7);
  EXPECT_EQ(SwingTiming::for_weapon({}).speed_kind, SpeedKind::Attack);
}

// Each case: skill, class, what is worn, attack and magic speed, expected milliseconds.
struct DurationCase {
  std::uint8_t skill;
  ClassByte class_byte;
  Inventory inventory;
  std::uint16_t attack;
  std::uint16_t magic;
  std::uint64_t ms;
};

TEST(SwingTiming, SkillDurationsFollowTheTable) {
  const Inventory sword{{0, item(0, 1)}};
  const Inventory mount{{8, item(13, 3)}};
  // Ticks are frames divided by the step, rounded up: for skill 19 at attack 100, 8 / 0.7 = 11.4,
  // so 12 ticks or 480 ms. Skill 55 has two phases: 13 ticks of 0.24 cover 3.12 of 13 frames, and
  // the remaining 9.88 run at 0.54 for 19 more, 32 in all. Skill 1 shows that the class can change
  // the step for the same skill and speeds.
  const DurationCase cases[] = {
      {19, DARK_KNIGHT, {}, 100, 0, 480},        // ceil(8 / 0.7) = 12
      {19, DARK_KNIGHT, {}, 0, 0, 27 * 40},      // ceil(8 / 0.3)
      {10, DARK_WIZARD, {}, 0, 100, 26 * 40},    // ceil(18 / 0.7)
      {12, DARK_WIZARD, {}, 0, 100, 22 * 40},    // ceil(13 / 0.6)
      {65, DARK_WIZARD, {}, 0, 0, 33 * 40},      // ceil(13 / 0.4)
      {14, DARK_WIZARD, {}, 0, 0, 22 * 40},      // ceil(13 / 0.6)
      {20, DARK_KNIGHT, {}, 50, 0, 14 * 40},     // ceil(7 / 0.5)
      {21, DARK_KNIGHT, {}, 0, 0, 26 * 40},      // ceil(7 / 0.27)
      {23, DARK_KNIGHT, {}, 0, 0, 30 * 40},      // ceil(7 / 0.24)
      {24, ELF, {{0, item(4, 0)}}, 0, 0, 24 * 40},  // as the plain bow swing
      {40, DARK_LORD, {}, 0, 0, 960},            // ceil(7 / 0.3) whatever the speeds
      {40, DARK_LORD, {}, 5000, 5000, 960},
      {41, DARK_KNIGHT, {}, 0, 0, 55 * 40},      // ceil(13 / 0.24)
      {43, DARK_KNIGHT, {}, 0, 0, 28 * 40},      // ceil(7 / 0.25)
      {55, DARK_KNIGHT, sword, 0, 0, 32 * 40},   // 13 ticks, then ceil(9.88 / 0.54) = 19
      {55, DARK_KNIGHT, sword, 100, 0, 16 * 40}, // 5 ticks, then ceil(9.8 / 0.94) = 11
      {55, DARK_KNIGHT, sword, 65535, 0, 40},    // the first phase overshoots: nothing left
      {60, DARK_LORD, mount, 0, 0, 30 * 40},     // ceil(6 / 0.2)
      {61, DARK_LORD, {}, 0, 0, 28 * 40},        // ceil(7 / 0.25)
      {1, ELF, {}, 0, 100, 10 * 40},             // ceil(6 / 0.65)
      {1, DARK_WIZARD, {}, 0, 100, 13 * 40},     // ceil(6 / 0.49)
  };
  for (const DurationCase& c : cases) {
    const SwingTiming timing = SwingTiming::for_skill(c.skill, c.class_byte, c.inventory);
    // A std::uint8_t would print as a character, so the skill is widened to int for the message.
    EXPECT_EQ(SwingTiming::duration(timing, c.attack, c.magic), c.ms) << "skill " << int{c.skill};
  }
}

TEST(SwingTiming, PlainAttackWithoutWeaponLastsTwelveTicks) {
  // 7 frames / 0.6 = 11.67, rounded up to 12 ticks of 40 ms.
  EXPECT_EQ(SwingTiming::duration(SwingTiming::for_weapon({}), 0, 0), 480U);
}

TEST(SwingTiming, CountsSaturateInsteadOfWrapping) {
  // A zero step makes the quotient infinite, and converting that to an integer is undefined in
  // C++, so the count has to be clamped first. The product with 40 needs 64 bits.
  const SwingTiming stalled{.base = 0.0F, .speed_kind = SpeedKind::Fixed, .frames = 7};
  EXPECT_EQ(SwingTiming::duration(stalled, 0, 0), std::uint64_t{0xFFFF'FFFF} * 40);
  // 7 / -1 is below zero; the count stops at 0 instead of wrapping to a huge duration.
  const SwingTiming backwards{.base = -1.0F, .speed_kind = SpeedKind::Fixed, .frames = 7};
  EXPECT_EQ(SwingTiming::duration(backwards, 0, 0), 0U);
}

}  // namespace
}  // namespace ovrid_client::world
