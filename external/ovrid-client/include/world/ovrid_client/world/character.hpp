#pragma once
// The own character's counters and state as the world keeps them between messages.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "ovrid_client/class_byte.hpp"
#include "ovrid_client/object_id.hpp"
#include "ovrid_client/proto/msg/byte_sets.hpp"
#include "ovrid_client/proto/msg/state_records.hpp"
#include "ovrid_client/proto/msg/session_records.hpp"

namespace ovrid_client::world {

using Clock = std::chrono::steady_clock;

// The world-entry figures, with the level and class the character list gave.
struct CharacterCounters : proto::msg::CharacterFigures {
  std::uint16_t level = 0;
  ClassByte class_byte = 0;
  friend bool operator==(const CharacterCounters&, const CharacterCounters&) = default;
};

using KeySettings = proto::msg::KeySettings;

struct OwnState {
  bool alive = true;
  std::uint8_t map = 0;
  std::uint8_t x = 0;
  std::uint8_t y = 0;
  proto::msg::Facing facing{};
  KeySettings keys{};
  std::optional<std::uint8_t> percentage{};
  // While this lies ahead the attack speeds carry their boost.
  std::optional<Clock::time_point> effect_deadline{};
  friend bool operator==(const OwnState&, const OwnState&) = default;
};

struct LifeBarEntry {
  std::uint32_t current = 0;
  std::uint32_t estimated_max = 0;
  ObjectId id = 0;
  std::uint16_t second = 0;  // the monster class of the summon the bar tracks
  std::uint8_t percent = 0;
  friend bool operator==(const LifeBarEntry&, const LifeBarEntry&) = default;
};

// Each entry tracks one of our summons: an Elf keeps few at once, and a server naming other ids
// must not grow the list.
inline constexpr std::size_t LIFE_BAR_CAP = 8;

struct MonsterAttack {
  ObjectId attacker = 0;
  Clock::time_point at{};
  friend bool operator==(const MonsterAttack&, const MonsterAttack&) = default;
};

}  // namespace ovrid_client::world
