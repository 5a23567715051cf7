#pragma once
// How a hunt finds its targets: on a target the player chose (a monster, or a player with the
// secondary attack or without), or on targets the hunt chooses itself. A hunt action carries it
// packed in 32 bits: the kind in the top byte (1 chosen, 2 the hunt chooses), the secondary
// attack in bit 17, a player target in bit 16 and the target's id in the low 16 bits.

#include <cstdint>

#include "ovrid_client/object_id.hpp"

namespace ovrid_gui::vocab {

class HuntMode {
 public:
  constexpr HuntMode() = default;  // a chosen target of id 0: none

  [[nodiscard]] static constexpr HuntMode chosen(ovrid_client::ObjectId target, bool player, bool secondary) {
    return HuntMode{CHOSEN << KIND_SHIFT | (secondary ? SECONDARY_BIT : 0u) | (player ? PLAYER_BIT : 0u) | target};
  }
  [[nodiscard]] static constexpr HuntMode hunt_chooses() { return HuntMode{HUNT_CHOOSES << KIND_SHIFT}; }
  // Any 32 bits: a kind other than 2 counts as a chosen target.
  [[nodiscard]] static constexpr HuntMode from_bits(std::uint32_t bits) { return HuntMode{bits}; }

  [[nodiscard]] constexpr std::uint32_t bits() const { return bits_; }
  [[nodiscard]] constexpr bool hunt_chooses_targets() const { return bits_ >> KIND_SHIFT == HUNT_CHOOSES; }
  [[nodiscard]] constexpr ovrid_client::ObjectId target() const {
    return static_cast<ovrid_client::ObjectId>(bits_ & TARGET_MASK);
  }
  [[nodiscard]] constexpr bool player_target() const { return (bits_ & PLAYER_BIT) != 0; }
  [[nodiscard]] constexpr bool secondary() const { return (bits_ & SECONDARY_BIT) != 0; }
  // A chosen player target attacked: a hunt the peaceful switch ends.
  [[nodiscard]] constexpr bool attacks_player() const { return !hunt_chooses_targets() && player_target(); }
  // The same target and attack, from now on with the hunt choosing.
  [[nodiscard]] constexpr HuntMode handed_to_hunt() const {
    return HuntMode{(bits_ & ~KIND_MASK) | HUNT_CHOOSES << KIND_SHIFT};
  }

  friend constexpr bool operator==(const HuntMode&, const HuntMode&) = default;

 private:
  static constexpr std::uint32_t KIND_SHIFT = 24;
  static constexpr std::uint32_t KIND_MASK = 0xFFu << KIND_SHIFT;
  static constexpr std::uint32_t CHOSEN = 1;
  static constexpr std::uint32_t HUNT_CHOOSES = 2;
  static constexpr std::uint32_t SECONDARY_BIT = 1u << 17;
  static constexpr std::uint32_t PLAYER_BIT = 1u << 16;
  static constexpr std::uint32_t TARGET_MASK = 0xFFFF;

  constexpr explicit HuntMode(std::uint32_t bits) : bits_(bits) {}

  std::uint32_t bits_ = 0;
};

}  // namespace ovrid_gui::vocab
