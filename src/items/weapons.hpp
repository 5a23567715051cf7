#pragma once
// What the hands hold: bows and crossbows with their ammunition, the drawn attack of a weapon
// pair, and the pets worn.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "ovrid_client/client/snapshot.hpp"
#include "ovrid_client/class_byte.hpp"
#include "ovrid_client/world/inventory.hpp"

namespace ovrid_gui::items {

using ovrid_client::proto::msg::ItemCode;

// The codes of the right hand (inventory slot 0) and the left hand (slot 1), when they hold one.
struct WeaponPair {
  std::optional<ItemCode> right;
  std::optional<ItemCode> left;

  // The 48-bit form other players' records carry: byte 0 right present, 1 its group, 2 its index,
  // 3 left present, 4 its group, 5 its index.
  [[nodiscard]] static WeaponPair from_bits(std::uint64_t bits);
  [[nodiscard]] std::uint64_t bits() const;
  friend bool operator==(const WeaponPair&, const WeaponPair&) = default;
};

inline constexpr ItemCode ARROWS{4, 15};
inline constexpr ItemCode BOLTS{4, 7};
inline constexpr ItemCode MERLE_CLAW{13, 5};

[[nodiscard]] bool is_bow(ItemCode code);
[[nodiscard]] bool is_crossbow(ItemCode code);

[[nodiscard]] WeaponPair equipped_weapons(const ovrid_client::world::Inventory& inventory);

// The ready check of a ranged weapon; values of `usable_ranged_hand` and refusal reasons.
inline constexpr std::uint8_t RANGED_READY = 255;
inline constexpr std::uint8_t NO_RANGED_WEAPON = 0;
inline constexpr std::uint8_t BOW_WITHOUT_ARROWS = 1;
inline constexpr std::uint8_t CROSSBOW_WITHOUT_BOLTS = 2;

// A bow is held in the left hand and a crossbow in the right; the bow is looked at first.
[[nodiscard]] std::uint8_t usable_ranged_hand(const WeaponPair& pair);

// A skill attack as the ranged check sees it: its name, number and cast kind.
struct SkillAttack {
  std::string_view name;
  std::uint8_t number = 0;
  std::uint8_t cast_kind = 0;
};

struct RangedRefusal {
  std::uint8_t reason = 0;
  std::string name;
  friend bool operator==(const RangedRefusal&, const RangedRefusal&) = default;
};

// Why the attack cannot be made with these weapons; none when it can. Only arrow skills (cast
// kinds 27 to 29) are checked, and the plain attack (no skill) only while a ranged weapon is held.
[[nodiscard]] std::optional<RangedRefusal> ranged_attack_refusal(const std::optional<SkillAttack>& attack,
                                                                 const WeaponPair& pair);
// The message-log line: "无法{name}：{reason}".
[[nodiscard]] std::string ranged_refusal_text(const RangedRefusal& refusal);

// 0 a bow in the left hand, 1 a crossbow in the right, 2 anything else.
[[nodiscard]] std::uint8_t weapon_attack_kind(const WeaponPair& pair);

// A class of the dl family wearing the merle claw (13,5) in slot 1.
[[nodiscard]] bool holds_merle_claw(ovrid_client::ClassByte class_byte, const ovrid_client::world::Inventory& inventory);
// Slot 8 holds the horn (13,37).
[[nodiscard]] bool rides_tholax_horn(const ovrid_client::client::ClientState& snapshot);

}  // namespace ovrid_gui::items
