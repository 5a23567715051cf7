/*
 * Computes a character's attack and magic speed from class, agility and worn items. Agility is
 * divided by two divisors that depend on the class family, while the item and boost bonuses are
 * summed once and added to both results. Items with durability 0 add nothing, though a broken
 * weapon still takes part in the two-hand average.
 */
#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

#include "ovrid_client/world/swing_timing.hpp"

namespace ovrid_client::world {

namespace {

using proto::msg::ItemCode;
using proto::msg::ItemRecord;

struct Divisors {
  unsigned attack;
  unsigned magic;
};

// Index: class family (class byte >> 5).
constexpr std::array<Divisors, 8> FAMILY_DIVISORS{{
    {20, 10}, {15, 20}, {50, 50}, {15, 20}, {10, 10}, {20, 10}, {20, 10}, {20, 10},
}};

constexpr ItemCode BOLTS{4, 7};
constexpr ItemCode ARROWS{4, 15};
constexpr ItemCode SPEED_RING{13, 20};
constexpr ItemCode SPEED_PENDANT{13, 3};
constexpr std::uint8_t EXCELLENT_SPEED_BIT = 0x04;
constexpr unsigned EXCELLENT_SPEED_BONUS = 7;
constexpr unsigned RING_BONUS = 10;
constexpr unsigned PENDANT_BONUS = 5;
constexpr unsigned BOOST_BONUS = 20;

bool intact(const ItemRecord* item) { return item != nullptr && item->durability > 0; }

// An item missing from the table adds 0.
unsigned table_speed(const WeaponSpeeds& speeds, const ItemRecord& item) {
  const auto found = speeds.find(item.code());
  return found == speeds.end() ? 0U : found->second;
}

// Gives null for bolts and arrows, so a quiver in one hand does not halve the speed of the weapon
// in the other.
const ItemRecord* weapon_in(const Inventory& inventory, std::uint8_t slot) {
  const ItemRecord* item = item_in(inventory, slot);
  return item != nullptr && is_swinging_weapon(*item) ? item : nullptr;
}

unsigned weapon_speed(const Inventory& inventory, const WeaponSpeeds& speeds) {
  const ItemRecord* right = weapon_in(inventory, RIGHT_HAND_SLOT);
  const ItemRecord* left = weapon_in(inventory, LEFT_HAND_SLOT);
  // A broken weapon still counts as held, with speed 0.
  const auto speed_of = [&](const ItemRecord* weapon) { return intact(weapon) ? table_speed(speeds, *weapon) : 0U; };
  // The mean of both hands, rounded down: 20 and 31 give 25. If the second weapon is broken, 20
  // and 0 give 10.
  if (right != nullptr && left != nullptr) return (speed_of(right) + speed_of(left)) >> 1;
  if (right != nullptr) return speed_of(right);
  if (left != nullptr) return speed_of(left);
  return 0;
}

// Only levels 0 and 3 of this ring carry the bonus.
bool is_speed_ring(const ItemRecord* item) {
  return intact(item) && item->code() == SPEED_RING && (item->level == 0 || item->level == 3);
}

// Only one of the two ring slots counts.
unsigned ring_bonus(const Inventory& inventory) {
  return is_speed_ring(item_in(inventory, 10)) || is_speed_ring(item_in(inventory, 11)) ? RING_BONUS : 0U;
}

// In groups 0 to 5 every index qualifies, in group 13 only the listed ones; the item must be
// intact and have the speed bit set.
bool counts_for_excellent_speed(const ItemRecord* item) {
  if (!intact(item) || (item->excellent_bits() & EXCELLENT_SPEED_BIT) == 0) return false;
  if (item->group <= 5) return true;
  constexpr std::array<std::uint8_t, 6> jewellery{12, 13, 25, 26, 27, 28};
  return item->group == 13 && std::ranges::find(jewellery, item->index) != jewellery.end();
}

}  // namespace

bool is_swinging_weapon(const ItemRecord& item) {
  return item.group <= 5 && item.code() != BOLTS && item.code() != ARROWS;
}

AttackSpeeds attack_speeds(ClassByte class_byte, std::uint16_t agility, const Inventory& inventory,
                           const WeaponSpeeds& speeds, bool speed_boost) {
  // The mask keeps the index inside the eight entries.
  const Divisors divisors = FAMILY_DIVISORS[class_family(class_byte) & 7];

  unsigned bonus = weapon_speed(inventory, speeds) + ring_bonus(inventory);
  // The item in slot 5 is looked up in the same speed table as the weapons.
  if (const ItemRecord* item = item_in(inventory, 5); intact(item)) bonus += table_speed(speeds, *item);
  // Each of these slots counts by itself, so together they add up to 21.
  for (const std::uint8_t slot : {std::uint8_t{0}, std::uint8_t{1}, std::uint8_t{9}}) {
    if (counts_for_excellent_speed(item_in(inventory, slot))) bonus += EXCELLENT_SPEED_BONUS;
  }
  // Unlike the ring, this item counts only with its excellent speed bit set.
  if (const ItemRecord* item = item_in(inventory, 8);
      intact(item) && item->code() == SPEED_PENDANT && (item->excellent_bits() & EXCELLENT_SPEED_BIT) != 0) {
    bonus += PENDANT_BONUS;
  }
  if (speed_boost) bonus += BOOST_BONUS;

  const auto clamp16 = [](unsigned value) {
    return static_cast<std::uint16_t>(std::min<unsigned>(value, std::numeric_limits<std::uint16_t>::max()));
  };
  // Integer division drops the remainder before the bonus is added. For family 0 with agility 105
  // and bonus 10, attack is 5 + 10 = 15 and magic 10 + 10 = 20. Sums above 65535 stay at 65535
  // instead of wrapping.
  return {clamp16(agility / divisors.attack + bonus), clamp16(agility / divisors.magic + bonus)};
}

}  // namespace ovrid_client::world
