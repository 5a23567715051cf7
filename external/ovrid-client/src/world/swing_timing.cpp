/*
 * Works out how long one swing lasts. for_weapon and for_skill choose a timing: a base speed, the
 * character speed that adds to it and a number of frames. duration then divides the frames by the
 * resulting speed per tick, rounds up to whole ticks and multiplies by the tick length. A
 * two-phase timing changes its speed part way through.
 */
#include <cmath>
#include <cstdint>
#include <limits>

#include "ovrid_client/world/swing_timing.hpp"

namespace ovrid_client::world {

namespace {

using proto::msg::ItemRecord;

constexpr std::uint8_t PLAIN_SWING_FRAMES = 7;
constexpr float BOW_BASE = 0.3F;
constexpr float WEAPON_BASE = 0.25F;
constexpr float BARE_HANDS_BASE = 0.6F;

constexpr SwingTiming single(float base, SpeedKind kind, std::uint8_t frames) {
  return {.two_phase = false, .first_frames = 0, .second_base = 0.0F, .base = base, .speed_kind = kind,
          .frames = frames};
}

// The right hand wins; the left one matters only if the right holds no swinging weapon. Durability
// is not checked, so a broken weapon still sets the timing.
const ItemRecord* swinging_weapon(const Inventory& inventory) {
  for (const std::uint8_t slot : {RIGHT_HAND_SLOT, LEFT_HAND_SLOT}) {
    const ItemRecord* item = item_in(inventory, slot);
    if (item != nullptr && is_swinging_weapon(*item)) return item;
  }
  return nullptr;
}

// Slot 8 holding a mount (group 13, index 2 to 4) quickens the two charges.
bool rides_mount(const Inventory& inventory) {
  const ItemRecord* item = item_in(inventory, 8);
  return item != nullptr && item->group == 13 && item->index >= 2 && item->index <= 4;
}

// The share of character speed added to the base: magic speed 100 adds 0.4 for Magic and 0.2 for
// MagicHalf.
float speed_term(SpeedKind kind, std::uint16_t attack, std::uint16_t magic) {
  switch (kind) {
    case SpeedKind::Attack: return static_cast<float>(attack) * 0.004F;
    case SpeedKind::MagicHalf: return static_cast<float>(magic) * 0.002F;
    case SpeedKind::Magic: return static_cast<float>(magic) * 0.004F;
    case SpeedKind::Fixed: return 0.0F;
  }
  return 0.0F;
}

// Negative and NaN as 0, saturating at the top.
std::uint32_t ceil_ticks(float value) {
  const float up = std::ceil(value);
  if (!(up > 0.0F)) return 0;
  // This is 2 to the power of 32, the first value that no longer fits. The test must precede the
  // cast, since casting a float out of range is undefined.
  if (up >= 4294967296.0F) return std::numeric_limits<std::uint32_t>::max();
  return static_cast<std::uint32_t>(up);
}

}  // namespace

SwingTiming SwingTiming::for_weapon(const Inventory& inventory) {
  const ItemRecord* weapon = swinging_weapon(inventory);
  // Group 4 takes the bow base, any other swinging weapon the weapon base.
  const float base = weapon == nullptr ? BARE_HANDS_BASE : weapon->group == 4 ? BOW_BASE : WEAPON_BASE;
  return single(base, SpeedKind::Attack, PLAIN_SWING_FRAMES);
}

SwingTiming SwingTiming::for_skill(std::uint8_t skill, ClassByte class_byte, const Inventory& inventory) {
  switch (skill) {
    case 10: return single(0.5F, SpeedKind::MagicHalf, 18);
    case 12:
    case 65: return single(0.4F, SpeedKind::MagicHalf, 13);
    case 14: return single(0.6F, SpeedKind::MagicHalf, 13);
    case 19: return single(0.3F, SpeedKind::Attack, 8);
    case 20:
    case 22: return single(0.3F, SpeedKind::Attack, 7);
    case 21: return single(0.27F, SpeedKind::Attack, 7);
    case 23: return single(0.24F, SpeedKind::Attack, 7);
    // This skill swings with the timing of the held weapon.
    case 24: return for_weapon(inventory);
    case 40: return single(0.3F, SpeedKind::Fixed, 7);
    case 41: return single(0.24F, SpeedKind::Attack, 13);
    case 43:
    case 56: return single(0.25F, SpeedKind::Attack, 7);
    case 55:
      return {.two_phase = true, .first_frames = 3, .second_base = 0.54F, .base = 0.24F,
              .speed_kind = SpeedKind::Attack, .frames = 13};
    case 60:
    case 61: return rides_mount(inventory) ? single(0.2F, SpeedKind::Attack, 6) : single(0.25F, SpeedKind::Attack, 7);
    default:
      // Class family 2 gets the full magic speed share, the other families half of it but a higher
      // base.
      return class_family(class_byte) == 2 ? single(0.25F, SpeedKind::Magic, 6) : single(0.29F, SpeedKind::MagicHalf, 6);
  }
}

std::uint64_t SwingTiming::duration(const SwingTiming& timing, std::uint16_t attack_speed, std::uint16_t magic_speed) {
  const float term = speed_term(timing.speed_kind, attack_speed, magic_speed);
  const float speed = timing.base + term;
  std::uint64_t ticks = 0;
  if (!timing.two_phase) {
    // Bare hands with attack speed 50 give 0.6 + 0.2 = 0.8 frames a tick; 7 / 0.8 = 8.75, so 9
    // ticks.
    ticks = ceil_ticks(static_cast<float>(timing.frames) / speed);
  } else {
    const std::uint32_t first = ceil_ticks(static_cast<float>(timing.first_frames) / speed);
    // The rest is what the whole first ticks leave over. For skill 55 with attack speed 50, the
    // speed is 0.44 and 3 / 0.44 rounds up to 7 ticks, which cover 3.08 of 13 frames. The other
    // 9.92 run at 0.2 + 0.54 = 0.74, rounded up to 14 ticks, 21 in all.
    float rest = static_cast<float>(timing.frames) - speed * static_cast<float>(first);
    // At a very high speed the first phase alone can pass the last frame; the second then takes 0
    // ticks.
    if (rest < 0.0F) rest = 0.0F;
    ticks = std::uint64_t{first} + ceil_ticks(rest / (term + timing.second_base));
  }
  return ticks * SWING_TICK_MS;
}

}  // namespace ovrid_client::world
