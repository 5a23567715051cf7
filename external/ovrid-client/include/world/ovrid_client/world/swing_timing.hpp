#pragma once
// Attack and magic speeds from the worn items, and how long the server's swing or cast
// animation runs, so the session can hold back the next one until it has ended.

#include <cstdint>
#include <unordered_map>

#include "ovrid_client/class_byte.hpp"
#include "ovrid_client/proto/msg/item.hpp"
#include "ovrid_client/world/inventory.hpp"

namespace ovrid_client::world {

// Item code → attack-speed byte, handed over by the application. Items without an entry have
// speed 0.
using WeaponSpeeds = std::unordered_map<proto::msg::ItemCode, std::uint8_t>;

struct AttackSpeeds {
  std::uint16_t attack = 0;
  std::uint16_t magic = 0;
  friend bool operator==(const AttackSpeeds&, const AttackSpeeds&) = default;
};

// An item of groups 0 to 5 other than bolts and arrows, which sit in a weapon slot but do not swing.
[[nodiscard]] bool is_swinging_weapon(const proto::msg::ItemRecord& item);

// `speed_boost` is set while the character's effect deadline lies ahead.
[[nodiscard]] AttackSpeeds attack_speeds(ClassByte class_byte, std::uint16_t agility, const Inventory& inventory,
                                         const WeaponSpeeds& speeds, bool speed_boost);

// Which speed drives the animation, and with which factor.
enum class SpeedKind : std::uint8_t {
  Attack = 0,     // attack speed × 0.004
  MagicHalf = 1,  // magic speed × 0.002
  Magic = 2,      // magic speed × 0.004
  Fixed = 3,      // no speed term
};

inline constexpr std::uint32_t SWING_TICK_MS = 40;

struct SwingTiming {
  bool two_phase = false;
  std::uint8_t first_frames = 0;  // two-phase only
  float second_base = 0.0F;       // two-phase only
  float base = 0.0F;              // frames advanced per tick before the speed term
  SpeedKind speed_kind = SpeedKind::Attack;
  std::uint8_t frames = 0;

  // A plain attack with what the weapon slots hold.
  [[nodiscard]] static SwingTiming for_weapon(const Inventory& inventory);
  [[nodiscard]] static SwingTiming for_skill(std::uint8_t skill, ClassByte class_byte, const Inventory& inventory);

  // Whole 40 ms ticks, in milliseconds.
  [[nodiscard]] static std::uint64_t duration(const SwingTiming& timing, std::uint16_t attack_speed,
                                              std::uint16_t magic_speed);

  friend bool operator==(const SwingTiming&, const SwingTiming&) = default;
};

}  // namespace ovrid_client::world
